#pragma once

#include <string>

// Receives the store's results, on the main thread. A delegate may go while it is registered.
class IADelegate {
public:
    static constexpr int kPurchased = 1;

    virtual void onResult(int /*result*/, const std::string& /*text1*/,
                          const std::string& /*text2*/) {}
    virtual void onResultWithConsume(int /*result*/, const std::string& /*text1*/,
                                     const std::string& /*text2*/) {}

protected:
    virtual ~IADelegate();
};
