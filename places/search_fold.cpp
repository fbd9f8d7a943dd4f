#include "places/search_fold.h"

#include <glib.h>

#include <algorithm>
#include <memory>

#include "places/place.h"
#include "platform/shared_library.h"

namespace places {
namespace {

// The Unicode tables of GLib, opened on first need: the tool's start-up
// does not pay for GLib unless a place is searched for.
class UnicodeTables {
 public:
  UnicodeTables()
      : glib_("libglib-2.0.so.0"),
        casefold_(glib_.Function<decltype(&g_utf8_casefold)>("g_utf8_casefold")),
        normalize_(glib_.Function<decltype(&g_utf8_normalize)>("g_utf8_normalize")),
        toUcs4_(glib_.Function<decltype(&g_utf8_to_ucs4_fast)>("g_utf8_to_ucs4_fast")),
        isMark_(glib_.Function<decltype(&g_unichar_ismark)>("g_unichar_ismark")),
        isAlnum_(glib_.Function<decltype(&g_unichar_isalnum)>("g_unichar_isalnum")),
        toUtf8_(glib_.Function<decltype(&g_unichar_to_utf8)>("g_unichar_to_utf8")),
        free_(glib_.Function<decltype(&g_free)>("g_free")) {
    if (!casefold_ || !normalize_ || !toUcs4_ || !isMark_ || !isAlnum_ || !toUtf8_ || !free_) {
      throw PlaceSearchFailure("cannot search places: " + glib_.Failure());
    }
  }

  // The characters of `text` folded and decomposed, marks not yet removed.
  std::u32string Decomposed(std::string_view text) const {
    const Owned folded(casefold_(text.data(), static_cast<gssize>(text.size())), free_);
    const Owned decomposed(normalize_(folded.get(), -1, G_NORMALIZE_NFKD), free_);
    if (!decomposed) return {};
    glong count = 0;
    const std::unique_ptr<gunichar, decltype(free_)> characters(
        toUcs4_(decomposed.get(), -1, &count), free_);
    return std::u32string(characters.get(), characters.get() + count);
  }

  bool IsMark(char32_t c) const { return isMark_(c); }
  bool IsLetterOrDigit(char32_t c) const { return isAlnum_(c); }
  void Append(char32_t c, std::string& out) const {
    char bytes[6];
    out.append(bytes, static_cast<std::size_t>(toUtf8_(c, bytes)));
  }

 private:
  using Owned = std::unique_ptr<gchar, decltype(&g_free)>;

  platform::SharedLibrary glib_;
  decltype(&g_utf8_casefold) casefold_;
  decltype(&g_utf8_normalize) normalize_;
  decltype(&g_utf8_to_ucs4_fast) toUcs4_;
  decltype(&g_unichar_ismark) isMark_;
  decltype(&g_unichar_isalnum) isAlnum_;
  decltype(&g_unichar_to_utf8) toUtf8_;
  decltype(&g_free) free_;
};

const UnicodeTables& Tables() {
  static const UnicodeTables tables;
  return tables;
}

// Left out, so that "St. John's" and "St Johns" are one name.
bool IsDropped(char32_t c) {
  return c == U'\'' || c == U'.' || c == U'`' || c == U'\u2019' || c == U'\u02bc' ||
         c == U'\u02bb';
}

// Collects folded characters, one space for each run of separators and
// none at either end.
class FoldedText {
 public:
  void Separate() { pendingSpace_ = !text_.empty(); }
  std::string& BeforeCharacter() {
    if (pendingSpace_) text_.push_back(' ');
    pendingSpace_ = false;
    return text_;
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
  bool pendingSpace_ = false;
};

// Letters that Unicode does not decompose into a base letter and a mark,
// spelled as a person without them on the keyboard types them: "Tromso"
// finds Tromsø, "Lodz" Łódź. Case is folded before, so each is lower case.
struct Spelled {
  char32_t letter;
  const char* ascii;
};
constexpr Spelled kUndecomposed[] = {
    {U'\u00f8', "o"},  {U'\u0142', "l"}, {U'\u00e6', "ae"}, {U'\u0153', "oe"},
    {U'\u00df', "ss"}, {U'\u0111', "d"}, {U'\u00f0', "d"},  {U'\u00fe', "th"},
    {U'\u0131', "i"},  {U'\u0127', "h"}, {U'\u0167', "t"},
};

const char* SpelledInAscii(char32_t c) {
  for (const Spelled& spelled : kUndecomposed) {
    if (spelled.letter == c) return spelled.ascii;
  }
  return nullptr;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The same rules for a text in ASCII, without GLib: most names are.
std::string FoldAscii(std::string_view text) {
  FoldedText folded;
  for (char c : text) {
    if (IsDropped(static_cast<char32_t>(c))) continue;
    if (!IsAsciiAlnum(c)) {
      folded.Separate();
      continue;
    }
    folded.BeforeCharacter().push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a')
                                                            : c);
  }
  return folded.Take();
}

}  // namespace

std::string SearchFold(std::string_view text) {
  if (IsAscii(text)) return FoldAscii(text);
  const UnicodeTables& tables = Tables();
  FoldedText folded;
  for (char32_t c : tables.Decomposed(text)) {
    if (tables.IsMark(c) || IsDropped(c)) continue;
    if (!tables.IsLetterOrDigit(c)) {
      folded.Separate();
      continue;
    }
    if (const char* ascii = SpelledInAscii(c)) {
      folded.BeforeCharacter().append(ascii);
      continue;
    }
    tables.Append(c, folded.BeforeCharacter());
  }
  return folded.Take();
}

}  // namespace places
