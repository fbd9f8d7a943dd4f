#include "maker/field_words.h"

#include <string>
#include <utility>

#include "platform/gui/system_text.h"

namespace maker {
namespace {

// Each option a reason may name, with its field's label in the form, the
// Plane group and the dialog that measures a wall.
constexpr std::pair<std::string_view, const char*> kLabels[] = {
    {"place", "Place"},
    {"lat", "Latitude"},
    {"long", "Longitude"},
    {"zone", "Time zone"},
    {"zone-offsets", "Time zone"},
    {"dst", "Summer time"},
    {"minutes", "Sub-hour lines"},
    {"style-thickness", "Style thickness"},
    {"date-lines", "Date lines"},
    {"nodus", "Nodus"},
    {"analemma", "Analemma"},
    {"eot-table", "Correction table"},
    {"dual-numerals", "Dual numerals"},
    {"gnomon-length", "Gnomon length"},
    {"dial", "Dial"},
    {"ellipse-width", "Width"},
    {"person-height", "Person's height"},
    {"paper", "Paper"},
    {"plane", "Preset"},
    {"facing", "Facing"},
    {"tilt", "Tilt"},
    {"bearing-from-shadow", "Shadow's angle"},
    {"at", "Clock time"},
};

// What the tool offers in words the window offers otherwise: the gnomon's
// unit has a list of its own, and an empty field is the tool's "auto" or
// "none".
constexpr std::pair<std::string_view, std::string_view> kOffers[] = {
    {" and a unit mm, cm or in, such as 100mm or 2.5in, or none, not ",
     ", such as 100 or 2.5, in the unit chosen beside it (mm, cm or in), not "},
    {", or auto, not ", ", not "},
    {", or none, not ", ", not "},
    {"--zone=LAT", "Time zone Local Apparent Time (LAT)"},
};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

bool IsNameCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }

// Each "--name" from `from` on, for a name the window knows, as `say`
// words it: "--facing" becomes "Facing", and "--zone=LAT" "Time zone LAT".
template <typename Say>
void NameOptions(std::string& text, std::size_t from, Say say) {
  for (std::size_t at = text.find("--", from); at != std::string::npos;
       at = text.find("--", at)) {
    std::size_t end = at + 2;
    while (end < text.size() && IsNameCharacter(text[end])) ++end;
    const std::string_view name = std::string_view(text).substr(at + 2, end - at - 2);
    if (FieldLabel(name).isEmpty()) {
      at = end;
      continue;
    }
    std::string words = say(name);
    if (end < text.size() && text[end] == '=') {
      words += ' ';
      ++end;
    }
    text.replace(at, end - at, words);
    at += words.size();
  }
}

}  // namespace

QString FieldLabel(std::string_view option) {
  for (const auto& [name, label] : kLabels) {
    if (name == option) return QString::fromUtf8(label);
  }
  return {};
}

QString FormWords(std::string_view toolWords) {
  std::string text(toolWords);
  for (const auto& [offered, shown] : kOffers) ReplaceAll(text, offered, shown);
  NameOptions(text, 0, [](std::string_view name) { return FieldLabel(name).toStdString(); });
  // An echoed value keeps its bytes, UTF-8 or not.
  return platform::gui::TextFromSystemBytes(text);
}

QString DesignFileWords(std::string_view said, std::string_view fileName) {
  std::string text(said);
  // The reason begins after the file's name and its line.
  if (said.starts_with(fileName) && said.substr(fileName.size()).starts_with(':')) {
    NameOptions(text, fileName.size(), [](std::string_view name) { return std::string(name); });
  }
  return platform::gui::TextFromSystemBytes(text);
}

}  // namespace maker
