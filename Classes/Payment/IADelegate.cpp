#include "Payment/IADelegate.h"

#include "Payment/IAHelper.h"

IADelegate::~IADelegate() {
    IAHelper::forget(this);
}
