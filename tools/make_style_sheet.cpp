// Builds a style sheet from its source; resources/styles/default.styles explains the statements.

#include <cmath>
#include <map>
#include <set>

#include "lib/markup/style_sheet.h"
#include "tools/script.h"

namespace vorn::tools {
namespace {

// Style units in a pixel of a screen that is 1,280 pixels wide.
constexpr double kUnitsPerPixel = 7.375;

// Rounded outwards, because the painter truncates.
int16_t Length(Statement& in) {
  const double units = in.Number() * kUnitsPerPixel;
  // 2 pixels are 14.75 units and become 15; -2 pixels become -15.
  return static_cast<int16_t>(units < 0 ? std::floor(units) : std::ceil(units));
}

ColorCode Color(Statement& in) {
  return in.OneOf<ColorCode>(
      {{"black", 0}, {"blue", 1}, {"green", 2}, {"red", 3}, {"white", 5}, {"grey", 7}, {"yellow", 9}});
}

// Takes three words in this order, as in "font helv 10 bold". The height is stored as it stands,
// not converted from pixels.
void ReadFont(Statement& in, StyleRecord& style) {
  using enum FontFamily;
  style.fontFamily = in.OneOf<FontFamily>({{"times", TmsRmn}, {"helv", Helv}, {"courier", Courier}});
  style.fontHeight = static_cast<int16_t>(in.Integer());
  // One number out of a list, not a set of bits: bold and underlined together are 4, not 1 | 3.
  style.fontStyleBits =
      in.OneOf<int16_t>({{"plain", 0}, {"bold", 1}, {"italic", 2}, {"underlined", 3}, {"bold-underlined", 4}});
}

// Uses up the rest of the statement, so tabs must be its last setting. Stops taken over from
// another style are cleared first, and more stops than the record holds are an error.
void ReadTabStops(Statement& in, StyleRecord& style) {
  style.tabStops = {};
  for (int16_t& stop : style.tabStops) {
    if (!in.AtEnd()) stop = Length(in);
  }
  in.ExpectEnd();
}

uint16_t Flag(Statement& in) {
  return in.OneOf<uint16_t>({{"fill", StyleFill},
                             {"new-line", StyleNewLine},
                             {"hidden", StyleHidden},
                             {"first-column", StyleColumnStart},
                             {"next-column", StyleColumnNext},
                             {"auto-close", StyleAutoClose}});
}

// Changes only what the statement mentions and leaves the rest as the caller filled it. A later
// setting replaces an earlier one, but flags are only added, so an inherited flag cannot be
// removed.
void ReadSettings(Statement& in, StyleRecord& style) {
  using Setting = void (*)(Statement&, StyleRecord&);
  // "right" and "width" set the same field, since a column's right indent is its width.
  static const std::map<std::string_view, Setting> kSettings = {
      {"font", ReadFont},
      {"color", [](Statement& s, StyleRecord& r) { r.textColor = Color(s); }},
      {"on", [](Statement& s, StyleRecord& r) { r.backgroundColor = Color(s); }},
      {"leading", [](Statement& s, StyleRecord& r) { r.extraLineSpacing = Length(s); }},
      {"before", [](Statement& s, StyleRecord& r) { r.spaceBefore = Length(s); }},
      {"after", [](Statement& s, StyleRecord& r) { r.spaceAfter = Length(s); }},
      {"left", [](Statement& s, StyleRecord& r) { r.leftIndent = Length(s); }},
      {"right", [](Statement& s, StyleRecord& r) { r.rightIndent = Length(s); }},
      {"width", [](Statement& s, StyleRecord& r) { r.rightIndent = Length(s); }},
      {"first-line", [](Statement& s, StyleRecord& r) { r.firstLineIndent = Length(s); }},
      {"centred", [](Statement&, StyleRecord& r) { r.alignment = Alignment::Centre; }},
      {"lead-in", [](Statement& s, StyleRecord& r) { r.leadIn = s.Word(); }},
      {"tabs", ReadTabStops},
  };
  while (!in.AtEnd()) {
    // The test itself takes the word when it matches, and the search stops there, so the setting
    // finds its arguments next.
    const auto setting = std::ranges::find_if(kSettings, [&](const auto& entry) { return in.Take(entry.first); });
    if (setting != kSettings.end()) {
      setting->second(in, style);
    } else {
      // A word that is no setting must be a flag, or this throws.
      style.flags |= Flag(in);
    }
  }
}

// Collects the styles of a source and its includes in one sheet. Statements work in the order they
// are read, so a style must stand before those that refer to it.
class SheetBuilder {
 public:
  std::string Build(const HostPath& source) {
    Read(source);
    return sheet_.FileBytes();
  }

 private:
  void Read(const HostPath& source) {
    enum class Kind { Include, Pattern, Element, Inline };
    using enum Kind;
    for (Statement& in : ReadScript(source)) {
      switch (in.OneOf<Kind>({{"include", Include}, {"pattern", Pattern}, {"element", Element}, {"inline", Inline}})) {
        // The path counts from the including file's folder. The included statements take effect
        // here, before the next one of this file.
        case Include: Read(source.parent_path() / in.Word()); break;
        // Remembered for later statements, but not added to the sheet.
        case Pattern: ReadStyle(in); break;
        case Element: Add(in, ReadStyle(in)); break;
        case Inline: AddInline(in); break;
      }
    }
  }

  StyleRecord ReadStyle(Statement& in) {
    const std::string name = in.Word();
    const std::string context = in.Take("in") ? in.Word() : "";
    StyleRecord style = in.Take("like") ? Named(in) : StyleRecord{};
    // Name and context are set after the copy, which brought those of the other style. Without
    // "in" the context is empty, even if the other style had one.
    style.name = name;
    style.context = context;
    ReadSettings(in, style);
    // Does nothing if the name is known, so a second record for another context does not change
    // what "like" finds.
    named_.emplace(name, style);
    return style;
  }

  // An element sets the margins for as long as it is open, so one inside a line needs a record for each surrounding.
  void AddInline(Statement& in) {
    // For "inline b in para note : font helv 10 bold", b gets two records, one based on para and
    // one on note. Neither is remembered by name, so "like b" does not find them.
    const std::string name = in.Word();
    if (!in.Take("in")) in.Fail("'in' is missing");
    std::vector<StyleRecord> surroundings;
    while (!in.Take(":")) surroundings.push_back(Named(in));
    for (const StyleRecord& outer : surroundings) {
      StyleRecord style = WithinLine(outer);
      style.name = name;
      // A copy, because each surrounding must read the same settings from the word after the
      // colon.
      Statement settings = in;
      ReadSettings(settings, style);
      Add(in, style);
    }
  }

  // A pattern, which is no element, stands for every surrounding without a record of its own.
  StyleRecord WithinLine(const StyleRecord& outer) const {
    StyleRecord style = outer;
    style.context = elements_.contains(outer.name) ? outer.name : "";
    // These belong to the start or end of a paragraph and would break up the line. Font, colours
    // and left indent stay as they are around it.
    style.spaceBefore = style.spaceAfter = style.firstLineIndent = 0;
    style.leadIn.clear();
    // Drops the other flags, such as the one for a new line.
    style.flags &= StyleFill;
    // A column's right indent is its width, which means nothing to an element that is no column.
    if (outer.Has(StyleColumnStart) || outer.Has(StyleColumnNext)) style.rightIndent = 0;
    return style;
  }

  // The reference stays valid while styles are added, because a map does not move its entries.
  const StyleRecord& Named(Statement& in) const {
    const std::string name = in.Word();
    const auto found = named_.find(name);
    if (found == named_.end()) in.Fail("unknown style: " + name);
    return found->second;
  }

  // The statement serves only to name the file and line if the sheet refuses the record.
  void Add(const Statement& in, const StyleRecord& style) {
    const Status added = sheet_.AddStyleRecord(style);
    if (!added) in.Fail(added.Failure().message);
    elements_.insert(style.name);
  }

  StyleSheet sheet_;
  std::map<std::string, StyleRecord> named_;  // The first style of each name.
  // Names with a record in the sheet, which tells elements from patterns.
  std::set<std::string> elements_;
};

}  // namespace
}  // namespace vorn::tools

int main(int argc, char** argv) {
  using namespace vorn;
  return tools::RunTool(argc, argv,
                        [](const HostPath& source, const HostPath&) { return tools::SheetBuilder().Build(source); });
}
