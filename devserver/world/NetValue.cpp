/*
 * Writes a net value with four decimals, so 12345 ten-thousandths read "1.2345".
 */
#include "devserver/world/NetValue.h"

QString NetValue::text() const {
    return QString::number(double(m_tenThousandths) / 10000.0, 'f', 4);
}
