#pragma once

#include <QStringList>

// The picture names and titles of a looping banner, read from the property list "AdDataPlist.plist".
class AdDataModel {
public:
    static AdDataModel adDataModelWithImageName();
    static AdDataModel adDataModelWithImageNameAndAdTitleArray();

    QStringList imageNameArray() const { return m_imageNameArray; }
    QStringList adTitleArray() const { return m_adTitleArray; }

    // The arrays of strings in the top-level array of a property list.
    static QList<QStringList> readPlist(const QString &path);

private:
    AdDataModel() = default;

    QStringList m_imageNameArray;
    QStringList m_adTitleArray;
};
