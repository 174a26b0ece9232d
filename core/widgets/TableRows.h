#pragma once

#include "platform/TableView.h"

#include <QList>

#include <functional>

class TableViewCell;

// One row of a list: its height, the cell that shows it and what a tap on it does (nothing when empty).
struct TableRow {
    qreal height = 0;
    std::function<TableViewCell *()> cell;
    std::function<void()> action;
};

// A list's rows by section, each row answering for itself, so a screen's data source reads them and a new row is
// one entry.
class TableRows {
public:
    TableRows() = default;
    TableRows(QList<QList<TableRow>> sections)
        : m_sections(std::move(sections)) {}

    int numberOfSections() const { return int(m_sections.size()); }
    int numberOfRowsInSection(int section) const { return int(m_sections.value(section).size()); }
    qreal height(const IndexPath &indexPath) const { return row(indexPath).height; }
    TableViewCell *cell(const IndexPath &indexPath) const { return row(indexPath).cell(); }
    // Runs the row's action, if it has one.
    void select(const IndexPath &indexPath) const;
    // The height of every row of every section.
    qreal totalHeight() const;

    void append(int section, const TableRow &row) { m_sections[section].append(row); }

private:
    const TableRow &row(const IndexPath &indexPath) const { return m_sections.at(indexPath.section).at(indexPath.row); }

    QList<QList<TableRow>> m_sections;
};
