/*
 * Declares a table screen that answers its own table's questions. Its header label and footer view
 * are null until viewDidLoad has built them, so callers of those accessors must wait for that.
 */
#pragma once

#include "core/screens/TableScreen.h"

class AboutFooterView;
class GrayLabel;

// "关于Orbelune": the version, the usage agreement and the official account's QR code.
class AboutViewController : public TableScreen {
    Q_OBJECT
public:
    // Appended as it stands to webBasePath(), so it brings its own leading slash.
    static const QString QrCodePath;

    AboutViewController() = default;

    TableView *tableView() const { return m_tableView; }
    GrayLabel *verLabel() const { return m_verLabel; }
    AboutFooterView *footerView() const { return m_footerView; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    // Returns a header without a parent and sets m_verLabel as a side effect.
    QWidget *makeHeader();

    // A child of the header widget, so it is deleted together with it.
    GrayLabel *m_verLabel = nullptr;
    AboutFooterView *m_footerView = nullptr;
};
