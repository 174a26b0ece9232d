#pragma once

#include <QVariantMap>

// One group of the filter's second level: its tag dictionary, folded (children hidden) until opened.
struct AllFundSelectFoldDemo {
    QVariantMap dic;
    bool isFold = true;
};
