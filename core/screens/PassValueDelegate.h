#pragma once

#include <QVariant>

// A pushed screen hands a value back to the screen that opened it.
class PassValueDelegate {
public:
    virtual ~PassValueDelegate() = default;
    virtual void passValue(const QVariant &value) = 0;
    virtual void backValue(const QVariant &value) = 0;
};
