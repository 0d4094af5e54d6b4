#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// RFC 1321. The game server expects passwords in this form.
class MD5 {
public:
    MD5() { init(); }

    void init();
    void update(std::string_view bytes);
    MD5& finalize();
    // Empty until finalize has run.
    std::string hexdigest() const;

private:
    void digestBlock();

    std::array<std::uint32_t, 4> state{};
    std::array<std::uint8_t, 64> block{};
    std::uint64_t length = 0;
    bool isFinal = false;
};

std::string md5(const std::string& text);
