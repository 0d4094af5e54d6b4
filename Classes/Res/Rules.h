#pragma once

// The texts of the help page.
extern const char* const kEnglishRules;
extern const char* const kVietnameseRules;
