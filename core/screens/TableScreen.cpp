/*
 * Stretches the table over the screen's whole area at each resize, once a table exists.
 */
#include "core/screens/TableScreen.h"

void TableScreen::resizeEvent(QResizeEvent *event) {
    FullScreenViewController::resizeEvent(event);
    if (m_tableView)
        m_tableView->setGeometry(rect());
}
