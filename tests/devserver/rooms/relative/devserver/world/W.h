#pragma once

#include "../money/DevMoney.h"
#include "JsonField.h"
