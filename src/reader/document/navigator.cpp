/*
 * Works out where a link, a neighbouring frame, help, the index or a step back leads, and has the
 * Viewing show it. A target in the open document only changes the frame; another one opens its
 * document. Moves that the reader can take back run inside WithHistory, which notes the current
 * place first and puts it on the ring once the move is done. ShowReference and ShowPlace push
 * nothing themselves, so going back adds no entries.
 */
#include "reader/document/navigator.h"

#include "lib/text.h"

namespace vorn::reader {
namespace {

constexpr std::string_view kNoDestination = "#NONE";
constexpr std::string_view kNote = "Note";
constexpr std::string_view kNoHelp = "There is no help available";
constexpr size_t kLongestHistoryTitle = 36;
constexpr int kEmptyReference = 6254;

Outcome DoneIf(bool succeeded) { return succeeded ? Outcome::Done : Outcome::Failed; }

}  // namespace

Outcome Navigator::GoToReference(std::string_view text, History history) {
  return history == History::Push ? WithHistory([&] { return FollowReference(text); }) : FollowReference(text);
}

Outcome Navigator::FollowReference(std::string_view text) {
  if (text.empty()) {
    host_.ShowCodedMessage("P0008", kEmptyReference);
    return Outcome::Failed;
  }
  // Parse copies the parts into strings. The text may be a view into the tag of the current frame,
  // which the move replaces.
  return ShowReference(FrameReference::Parse(text));
}

Outcome Navigator::ShowReference(const FrameReference& reference) {
  const std::optional<int> number = reference.FrameNumber();
  if (reference.file && FullDocumentPath(host_.Files(), *reference.file) != viewing_.DocumentPath()) {
    // Either the label or the number counts: "#5" passes "" and 4, while "intro" passes "intro"
    // and 0.
    return viewing_.OpenDocument(*reference.file, number ? "" : reference.frame, number.value_or(0), 0);
  }
  if (number) return DoneIf(viewing_.ShowFrame(*number));
  if (viewing_.ShowFrameByLabel(reference.frame)) return Outcome::Done;
  host_.ShowCodedMessage("F0006", reference.frame);
  return Outcome::Failed;
}

void Navigator::ShowFirstFrame() { viewing_.ShowFrame(0); }

void Navigator::ShowLastFrame() { viewing_.ShowFrame(kLastFrame); }

void Navigator::ShowNextFrame() { ShowNeighbour("NEXT", 1, "There is no next frame", "You are at the end"); }

void Navigator::ShowPreviousFrame() {
  ShowNeighbour("PREVIOUS", -1, "There is no previous frame", "You are at the beginning");
}

// An attribute in the frame's tag goes before the order of the frames: "#NONE" forbids the step
// even where a neighbour exists, and any other value is followed as a link. Without the attribute,
// the frame `step` away is shown if there is one.
void Navigator::ShowNeighbour(std::string_view attribute, int step, std::string_view noneText,
                              std::string_view edgeText) {
  const std::optional<std::string_view> named = viewing_.CurrentFrame().tag.GetAttributeValue(attribute);
  const int number = viewing_.CurrentFrame().number + step;
  if (named == kNoDestination) {
    host_.Boxes().Tell(noneText, kNote);
  } else if (named) {
    GoToReference(*named, History::Push);
  } else if (viewing_.CurrentDocument()->frames.FindFrameByNumber(number)) {
    GoToPlace(viewing_.DocumentPath(), number);
  } else {
    host_.Boxes().Tell(edgeText, kNote);
  }
}

void Navigator::ShowFrameHelp() {
  const std::optional<std::string_view> own = viewing_.CurrentFrame().tag.GetAttributeValue("HELP");
  // The frame's own HELP hides that of the document even when it is "#NONE", so a single frame can
  // switch help off. `own` later tells which of the two tags said so.
  const std::optional<std::string_view> help =
      own ? own : viewing_.CurrentDocument()->fileTag.GetAttributeValue("HELP");
  if (!help) {
    host_.Boxes().Tell(kNoHelp, kNote);
  } else if (help != kNoDestination) {
    GoToReference(*help, History::Push);
  } else {
    host_.Boxes().Tell(Format("No help information is specified for this %ls", own ? "frame" : "document file"),
                       kNoHelp);
  }
}

void Navigator::ShowFrameIndex() {
  std::optional<std::string_view> index = viewing_.CurrentFrame().tag.GetAttributeValue("INDEX");
  if (!index) index = viewing_.CurrentDocument()->fileTag.GetAttributeValue("INDEX");
  // An empty optional also differs from "#NONE", so its presence has to be tested first.
  if (index && index != kNoDestination) {
    GoToReference(*index, History::Push);
  } else {
    host_.Boxes().Tell("There is no index", kNote);
  }
}

Outcome Navigator::ShowPlace(const std::string& documentPath, int frameNumber, int scrollPosition) {
  // Stored places hold their paths in lower case; they are in the open document when they lead to its file.
  if (FullDocumentPath(host_.Files(), documentPath) == viewing_.DocumentPath())
    return DoneIf(viewing_.ShowFrame(frameNumber, scrollPosition));
  return viewing_.OpenDocument(documentPath, "", frameNumber, scrollPosition);
}

Outcome Navigator::GoToPlace(const std::string& documentPath, int frameNumber, int scrollPosition) {
  return WithHistory([&] { return ShowPlace(documentPath, frameNumber, scrollPosition); });
}

Outcome Navigator::GoBackSteps(int steps) {
  if (steps < 1 || steps > ring_.Count()) return Outcome::Failed;
  // A copy, so that it holds even if the ring changes during the move; for the same reason the
  // number to drop is limited again below, since Drop needs that many entries.
  const HistoryEntry entry = ring_.Back(steps);
  const Outcome outcome = ShowPlace(entry.documentPath, entry.frameNumber, entry.scrollPosition);
  // A failed move drops the entries too, so a place that can't be shown doesn't block the way to
  // older ones. With 5 entries, 3 steps back leave 2.
  if (outcome != Outcome::Cancelled) ring_.Drop(std::min(steps, ring_.Count()));
  return outcome;
}

Outcome Navigator::WithHistory(const std::function<Outcome()>& move) {
  // Without a document there is no current frame to note.
  if (!viewing_.DocumentLoaded()) return move();
  // Taken before the move, which changes what the Viewing shows.
  HistoryEntry left = CurrentPlace();
  const Outcome outcome = move();
  if (outcome == Outcome::Done) ring_.Push(std::move(left));
  return outcome;
}

HistoryEntry Navigator::CurrentPlace() const {
  const Frame& frame = viewing_.CurrentFrame();
  std::string title = CopyStringN(GetFrameTitle(frame.tag).value_or(""), kLongestHistoryTitle);
  if (title.size() == kLongestHistoryTitle) title += "...";
  return {viewing_.DocumentPath(), std::move(title), frame.number, viewing_.ScrollPosition()};
}

}  // namespace vorn::reader
