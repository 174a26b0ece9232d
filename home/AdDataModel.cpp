/*
 * Walks the property list once per call and picks an inner array by position: the first holds the
 * picture names, the second the titles.
 */
#include "home/AdDataModel.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {
const QString PlistPath = QStringLiteral(":/plists/AdDataPlist.plist");
}

QList<QStringList> AdDataModel::readPlist(const QString &path) {
    QList<QStringList> arrays;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return arrays;
    QXmlStreamReader xml(&file);
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("array")) {
            // Depth 2 is an array inside the outer one, so only strings directly in it are
            // collected; those of a deeper array are skipped.
            if (++depth == 2)
                arrays.append(QStringList());
        } else if (xml.isEndElement() && xml.name() == QLatin1String("array")) {
            --depth;
        } else if (xml.isStartElement() && xml.name() == QLatin1String("string") && depth == 2) {
            arrays.last().append(xml.readElementText());
        }
    }
    // A parse error drops what was read so far, and value() in the callers then yields an empty
    // list.
    return xml.hasError() ? QList<QStringList>() : arrays;
}

AdDataModel AdDataModel::adDataModelWithImageName() {
    AdDataModel model;
    model.m_imageNameArray = readPlist(PlistPath).value(0);
    return model;
}

AdDataModel AdDataModel::adDataModelWithImageNameAndAdTitleArray() {
    AdDataModel model = adDataModelWithImageName();
    model.m_adTitleArray = readPlist(PlistPath).value(1);
    return model;
}
