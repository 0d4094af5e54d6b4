/*
 * Converts between Java strings and UTF-8 by way of UTF-16 units.
 */
#include "Services/JniString.h"

#include <vector>

#include "Core/Utf.h"

namespace engine {

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text) return "";
    // Counts UTF-16 units, not characters: an emoji outside the basic plane takes two.
    std::vector<jchar> units(env->GetStringLength(text));
    if (units.empty()) return "";
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    return toUtf8(std::u16string(units.begin(), units.end()));
}

jstring toJavaString(JNIEnv* env, std::string_view text) {
    // NewString is given a length, so no terminator is needed.
    const std::u16string units = toUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()),
                          static_cast<jsize>(units.size()));
}

}  // namespace engine
