#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The lexical elements of the settings file text: quoted strings in which any
// byte sequence survives, integers, counts and base64. Internal to the library.
struct ZEMSettingText {
  static constexpr std::string_view kHeaderWord = "ZEMSettingRepository";
  static constexpr std::string_view kHeader = "ZEMSettingRepository 1";

  // Quoted 8-bit text: printable ASCII and valid UTF-8 stay as they are,
  // '"', '\' and control characters are escaped, every other byte is \xHH.
  static void QuoteBytes(std::string& out, std::string_view bytes);
  // Quoted UTF-16 text written as UTF-8; a lone surrogate becomes \uXXXX.
  static void QuoteText(std::string& out, std::u16string_view text);

  static std::string EncodeBase64(const std::vector<std::uint8_t>& bytes);
  // Strict: padded, standard alphabet, no blanks. bytes untouched on failure.
  static bool DecodeBase64(std::string_view text, std::vector<std::uint8_t>& bytes);

  // Reads one line left to right; each reader answers false without a
  // guarantee on the position when the text is not what it expects.
  struct Cursor {
    std::string_view s;
    std::size_t pos = 0;

    std::string_view Word();  // lower-case letters
    bool Space();  // one or more blanks, and something after them
    bool AtEnd();  // only blanks left
    bool Dash();  // a lone '-'
    bool Int(int& value);
    bool Double(double& value);
    bool Count(std::uint64_t& value);
    bool Quoted(std::string& bytes);
    bool QuotedText(std::u16string& text);
  };
};
