#include "Adv/AdvHelper.h"

#include "Utils/JavaMethod.h"

engine::RunLocal<AdvDelegate*> AdvHelper::mFullDelegate;

void AdvHelper::showAdsFull(AdvDelegate* delegate, int kind) {
    *mFullDelegate = delegate;
    if (!delegate) return;
    const JavaMethod method{kActivityClass, "showAdvVideo", "showFull"};
    if (!method.call({kind})) delegate->onLoadFailed();
}

void AdvHelper::onResult(int result) {
    AdvDelegate* delegate = *mFullDelegate;
    if (!delegate) return;
    switch (result) {
        case kLoaded: return delegate->onLoaded();
        case kLoadFailed: return delegate->onLoadFailed();
        case kClosed: return delegate->onClosed();
        default: return delegate->onWaiting(result);
    }
}
