/*
 * Lets the user pick a labelled frame from a list and turns the choice into its label and a "#n"
 * reference. SelectFrame runs the dialog; SelectFrameLabel first reads and indexes a document from
 * disk and tells of each failure in a box, while GoToSelectedFrame hands the reference to the
 * host. Labels and lines are filled side by side, so the index of the chosen line finds its label
 * again.
 */
#include "lib/ui/frame_selector.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

#include "lib/guest_host.h"
#include "lib/markup/frame_index.h"
#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"

namespace vorn {
namespace {

enum class Control { Frames = 13324 };

// Wide enough for the longest line, as far as the screen allows. A line that is still too long loses its middle rather
// than its frame number.
void FitToLines(ListBox& list, const Dialog& dialog, QWidget* owner) {
  const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  // With 1000 pixels available and a text size 60 wide, the list may take 840. Without a screen
  // this is 0, and the minimum below decides the width.
  const int roomy = screen ? screen->availableGeometry().width() * 9 / 10 - dialog.TextSize(8, 1).width() : 0;
  const QSize fewest = dialog.TextSize(52, dialog.RowsThatFit(16, 8));
  // This minimum wins over the screen limit: a list is never asked to be narrower than it, even
  // where less room is left.
  list.setMinimumSize(std::max(fewest.width(), std::min(list.WidthForLines(), roomy)), fewest.height());
  list.setTextElideMode(Qt::ElideMiddle);
}

}  // namespace

std::optional<SelectedFrame> SelectFrame(QWidget* owner, const FramesArray& frames) {
  std::vector<std::string> labels;
  std::vector<std::string> lines;
  for (const FrameIndexRecord& record : frames.Records()) {
    // Skipped records make a line's index differ from the record's, which is why the labels are
    // kept in a list of their own.
    if (record.label.empty()) continue;
    labels.push_back(record.label);
    // Numbers are stored from 0 and shown from 1, so record number 4 reads "#5".
    lines.push_back(Format("%s (#%d)", record.label, record.number + 1));
  }

  Dialog dialog(owner, "Select Frame Label");
  auto* list = Identify(Control::Frames, new ListBox);
  dialog.Body()->addWidget(list);
  list->SetLines(lines);
  FitToLines(*list, dialog, owner);
  list->Select(0);
  list->OnDoubleClick([&] { dialog.accept(); });
  dialog.AddDefaultButton(ControlId::Ok, "&OK", [&] { dialog.accept(); });
  dialog.AddCancelButton();

  // Cancelling and accepting with nothing selected both end as no choice.
  const std::optional<size_t> line = dialog.Run() ? list->Selection() : std::nullopt;
  const FrameIndexRecord* chosen = line ? frames.FindFrameByLabel(labels[*line]) : nullptr;
  if (!chosen) return std::nullopt;
  return SelectedFrame{chosen->label, Format("#%d", chosen->number + 1)};
}

std::optional<SelectedFrame> SelectFrameLabel(QWidget* owner, Host& host, std::string_view documentPath) {
  const auto fail = [&](std::string_view text) {
    host.Boxes().Tell(text, "select_frame_label");
    return std::nullopt;
  };
  const std::optional<FileInfo> info = host.Files().Info(documentPath);
  if (!info) return fail("Could not open kdx file");
  const Result<std::string> text = host.Files().Read(documentPath);
  if (!text) return fail("Could not read the kdx file");
  // The modification time read above goes into the index together with the text.
  const std::optional<FramesArray> frames = GuestHost(host, host.Files()).Try([&](Host& guest) {
    return LoadFrameIndex(guest, *text, documentPath, info->modified);
  });
  // A document with no frames gets the same message as one whose index could not be built.
  if (!frames || frames->Count() == 0) return fail("Could not generate frame index file");
  return SelectFrame(owner, *frames);
}

void GoToSelectedFrame(QWidget* owner, Host& host, const FramesArray& frames) {
  if (const std::optional<SelectedFrame> chosen = SelectFrame(owner, frames)) {
    host.GoToReference(chosen->reference, History::Push);
  }
}

}  // namespace vorn
