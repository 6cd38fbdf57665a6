/*
 * Carries out an activated hot spot in one of three ways: by the kind of a picture hot spot, by
 * the instructions of recorded actions, or by reading its text as a link. The work goes to the
 * host, the client or the Instructions object. Actions are scanned again from the text that the
 * record holds, at the positions noted during the paint.
 */
#include "reader/render/hot_spot_actions.h"

#include "lib/text.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/program_start.h"

namespace vorn::reader {
namespace {

constexpr int kMostSteps = 16;
constexpr size_t kQuotedInReport = 30;
constexpr std::string_view kPartNumberMark = "PN ";
constexpr std::string_view kStockNumberPattern =
    "????"
    "-??"
    "-???"
    "-????";

}  // namespace

void HotSpotActions::ActivateHotSpot(const HotSpotRecord& record) {
  // Tested first, because a record imported from a picture has no text for the other branches to
  // read.
  if (record.picture) {
    PictureHotSpotAction(*record.picture);
  } else if (record.actions.empty()) {
    FollowText(record.HotSpotTextLink());
  } else {
    try {
      RunActions(record);
    } catch (const ForeignTextFault&) {
      // The remaining actions cannot be read.
    }
  }
}

void HotSpotActions::PictureHotSpotAction(const PictureHotSpot& hotSpot) {
  switch (CurrentKind(hotSpot.kind)) {
    case PictureHotSpotKind::Message: host_.Boxes().Tell(hotSpot.text, hotSpot.title); break;
    case PictureHotSpotKind::MessageFile: host_.Boxes().Tell("Function not implemented yet", "NOTE"); break;
    case PictureHotSpotKind::Program: host_.LaunchProgram(hotSpot.text); break;
    case PictureHotSpotKind::Picture: client_.ShowPicture(hotSpot.text); break;
    case PictureHotSpotKind::Frame: host_.GoToReference(hotSpot.text, History::Push); break;
    default: client_.Exit(true); break;
  }
}

// The actions belong to their document: they stop once another text has been read.
void HotSpotActions::RunActions(const HotSpotRecord& record) {
  // Holding the old document keeps its address from being used again, so the comparison in the
  // loop cannot take a new document for it.
  const std::shared_ptr<const Document> document = viewing_.CurrentDocument();
  MarkupScanner scanner(*record.text, host_);
  // The character in force when the hot spot was opened is needed, as a new scanner does not know
  // of an earlier change.
  scanner.SetMarkupStartChar(record.markupStartChar);
  for (size_t position : record.actions) {
    // Bounds the instructions run for one action. The sixteenth is the last, and the next action
    // follows without a report.
    for (int step = 0; step < kMostSteps; ++step) {
      if (viewing_.CurrentDocument() != document) return;
      const std::optional<size_t> item = scanner.FindNextMarkup(position);
      if (item && scanner.LastMarkupKind() == MarkupKind::EndTag && scanner.ParseEndTag(*item) == "ACTION") break;
      // Anything but an instruction before the end tag stops this action and those after it. The
      // report quotes up to 30 characters from where the search began.
      if (!item || scanner.LastMarkupKind() != MarkupKind::Instruction) {
        host_.ShowCodedMessage("H0005", Trim(scanner.Text().substr(position, kQuotedInReport)));
        return;
      }
      const TagRecord& instruction = scanner.ParseInstruction(*item);
      // Taken before the instruction runs, which is handed the scanner too.
      position = scanner.ScanCursor();
      instructions_.RunInstruction(instruction, scanner);
    }
  }
}

void HotSpotActions::FollowText(const std::string& text) {
  if (text.starts_with(kPartNumberMark)) {
    ShowPart("-p", text.substr(kPartNumberMark.size()));
  } else if (MatchesPattern(text, kStockNumberPattern)) {
    ShowPart("-s", text);
  } else {
    host_.GoToReference(text, History::Push);
  }
}

void HotSpotActions::ShowPart(std::string_view option, std::string_view number) {
  const std::optional<std::string_view> partList = viewing_.CurrentDocument()->fileTag.GetAttributeValue("PARTLIST");
  if (partList) {
    // The option is a constant from FollowText. The other values come from the document or the
    // identity, so they are quoted to remain one argument each.
    host_.LaunchProgram(Format("partlister %ls %ls %ls %ls", QuoteArgument(*partList), option, QuoteArgument(number),
                               QuoteArgument(identity_.loginName)));
  } else {
    host_.Boxes().Tell("No parts information available", "NOTE");
  }
}

}  // namespace vorn::reader
