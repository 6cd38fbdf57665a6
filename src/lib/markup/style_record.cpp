/*
 * Converts styles between their stored bytes and StyleRecord. Read and Write go through the
 * current layout from front to back, so a field must have the same place and width in both, while
 * ReadLegacy picks the older layout apart by fixed offsets. Write produces the current layout
 * whichever of the two a style came from.
 */
#include "lib/markup/style_record.h"

namespace vorn {
namespace {

constexpr size_t kNameWidth = 33;
constexpr size_t kReserved = 47;
constexpr size_t kLegacyNameWidth = 9;
constexpr int kLeastLegacyLength = 20;

// The older editor left small numbers in the lengths that were not set.
int16_t LegacyLength(ByteReader& in) {
  // 19 gives 0 and 20 stays; a negative length also gives 0.
  const int16_t length = in.I16();
  return length < kLeastLegacyLength ? int16_t{0} : length;
}

}  // namespace

StyleRecord StyleRecord::Read(std::string_view bytes) {
  ByteReader in(bytes);
  StyleRecord style;
  style.name = in.Text(kNameWidth);
  style.context = in.Text(kNameWidth);
  // The enum can hold any int16_t, so a value without a name is kept and written back.
  style.fontFamily = static_cast<FontFamily>(in.I16());
  for (int16_t* field :
       {&style.fontStyleBits, &style.backgroundColor, &style.textColor, &style.fontHeight, &style.extraLineSpacing,
        &style.spaceBefore, &style.spaceAfter, &style.leftIndent, &style.rightIndent, &style.firstLineIndent}) {
    *field = in.I16();
  }
  for (int16_t& stop : style.tabStops) stop = in.I16();
  style.alignment = static_cast<Alignment>(in.I16());
  style.flags = in.U16();
  style.leadIn = in.Text(kLeadInWidth);
  return style;
}

StyleRecord StyleRecord::ReadLegacy(std::string_view bytes) {
  ByteReader in(bytes);
  // Offsets count from the start of the record, so the fields can be read in any order.
  const auto at = [&](size_t offset) -> ByteReader& {
    in.Seek(offset);
    return in;
  };
  StyleRecord style;
  style.name = at(2).Text(kLegacyNameWidth);
  style.context = at(11).Text(kLegacyNameWidth);
  style.fontFamily = static_cast<FontFamily>(at(24).I16());
  style.fontStyleBits = at(26).I16();
  style.backgroundColor = at(28).I16();
  style.textColor = at(30).I16();
  style.fontHeight = at(32).I16();
  style.extraLineSpacing = LegacyLength(at(36));
  style.spaceBefore = LegacyLength(at(40));
  style.spaceAfter = LegacyLength(at(44));
  style.leftIndent = LegacyLength(at(50));
  style.rightIndent = LegacyLength(at(54));
  style.leadIn = at(kLegacyLeadInOffset).Text(kLeadInWidth);
  // The lead-in fills 58 to 138, so the ten stops follow at 139, and each read moves on to the
  // next.
  in.Seek(139);
  for (int16_t& stop : style.tabStops) stop = LegacyLength(in);
  style.alignment = static_cast<Alignment>(at(179).I16());
  style.firstLineIndent = LegacyLength(at(181));

  // Each flag has a field of its own in this layout. The two column fields count only when they
  // hold 'T', the others whenever they are not zero.
  if (at(0).I16() != 0) style.flags |= StyleShared;
  if (at(20).I16() != 0) style.flags |= StyleHidden;
  if (at(22).I16() != 0) style.flags |= StyleFill;
  if (at(34).I16() != 0) style.flags |= StyleNewLine;
  if (at(185).U8() == 'T') style.flags |= StyleColumnStart;
  if (at(186).U8() == 'T') style.flags |= StyleColumnNext;
  if (at(187).U8() != 0) style.flags |= StyleAutoClose;
  return style;
}

void StyleRecord::Write(ByteWriter& out) const {
  out.Text(name, kNameWidth);
  out.Text(context, kNameWidth);
  out.I16(static_cast<int16_t>(fontFamily));
  for (const int16_t field : {fontStyleBits, backgroundColor, textColor, fontHeight, extraLineSpacing, spaceBefore,
                              spaceAfter, leftIndent, rightIndent, firstLineIndent}) {
    out.I16(field);
  }
  for (const int16_t stop : tabStops) out.I16(stop);
  out.I16(static_cast<int16_t>(alignment));
  out.U16(flags);
  out.Text(leadIn, kLeadInWidth);
  // The fields take 193 bytes, and these 47 bring the record to kSize, which Parse relies on.
  out.Zeros(kReserved);
}

}  // namespace vorn
