#include <gtest/gtest.h>

#include "Utils/base64.h"
#include "Utils/md5.h"

namespace test {
namespace {

TEST(Md5, GivesTheVectorsOfRfc1321) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890"
         "1234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(md5(text), digest) << text;
}

TEST(Md5, PadsRightAtTheEdgesOfABlockAndTakesItsBytesInParts) {
    const std::pair<int, std::string> cases[] = {{55, "30abf1207e5a04797210e373fb6172f4"},
                                                 {56, "5cafc859052b4ab6cfd36829c3f5433f"},
                                                 {64, "231d36e96e93f3d5b002c95012ec74c4"}};
    for (const auto& [length, expected] : cases) {
        MD5 digest;
        for (int i = 0; i < length; ++i) digest.update("\xE9");
        EXPECT_EQ(digest.hexdigest(), "");
        EXPECT_EQ(digest.finalize().finalize().hexdigest(), expected);
    }
}

TEST(Base64, GivesTheVectorsOfRfc4648BothWays) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF\xFE", "+//+"},
    };
    for (const auto& [bytes, text] : cases) {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        EXPECT_EQ(base64_encode(data, bytes.size()), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
    EXPECT_EQ(base64_decode("Zm9v YmFy"), "foo");
}

}  // namespace
}  // namespace test
