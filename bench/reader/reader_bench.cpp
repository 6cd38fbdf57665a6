// Painting a window of text, turning a frame, and starting the reader.
#include <QApplication>
#include <QScreen>
#include <QTextDocument>

#include "bench/ratio.h"
#include "lib/text.h"
#include "reader/window/folio_program.h"
#include "reader/window/main_window.h"
#include "tests/support/test_host.h"

namespace vorn::reader {
namespace {

constexpr QSize kWindowSize(1280, 1000);

// In a process of its own: ends it as soon as a widget that passes the test has been painted.
class EndWhenPainted : public QObject {
 public:
  explicit EndWhenPainted(std::function<bool(QObject*)> wanted) : wanted_(std::move(wanted)) {}

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter sees the event before the widget does, so the exit waits on a timer until the
    // event loop has control again and the paint is done. _Exit skips destructors, which keeps the
    // shutdown out of the measured time.
    if (event->type() == QEvent::Paint && wanted_(watched)) QTimer::singleShot(0, [] { std::_Exit(0); });
    // Lets the event go on to the widget, which still has to paint.
    return false;
  }

  std::function<bool(QObject*)> wanted_;
};

int ShowEmptyWindow(int argc, char** argv) {
  QApplication application(argc, argv);
  EndWhenPainted end([](QObject*) { return true; });
  application.installEventFilter(&end);
  QMainWindow window;
  window.resize(application.primaryScreen()->size());
  window.show();
  return QApplication::exec();
}

int ShowFirstFrame(int argc, char** argv) {
  // Paints of other widgets do not count, nor do those of the text window while it has no caret.
  EndWhenPainted end([](QObject* watched) {
    auto* text = dynamic_cast<TextWindow*>(watched);
    return text && text->Caret();
  });
  return FolioMain(argc, argv, [&](MainWindow& /*window*/) {
    // The application object exists by the time there is a window, so the filter can be installed
    // only here.
    qApp->installEventFilter(&end);
    return nullptr;
  });
}

void MeasureStart(test::TestHost& test) {
  // Runs this same executable again; main sees the argument and shows one of the two windows
  // instead of measuring. The quotes allow for spaces in the path.
  const std::string self = "VORN_HOME=$PWD/started '" + QApplication::applicationFilePath().toStdString() + "' ";
  bench::ReportRatio(
      "Start to the first frame / an empty Qt window", [&] { test.home.Run(self + "-userid1"); },
      [&] { test.home.Run(self + "--empty"); }, 1.5);
}

void Open(MainWindow& window) {
  window.resize(kWindowSize);
  window.show();
  window.StartupMessage("-userid1", true);
  // Lets the pending layout and paint events run, so that sizes read afterwards are those of the
  // shown window.
  QApplication::processEvents();
}

void MeasureRendering(test::TestHost& test, MainWindow& window) {
  constexpr std::string_view kSentence =
      "Close the supply valve and let the <B>pressure</B> fall to zero before you loosen the cover. ";
  // Six copies of the sentence make one paragraph.
  const std::string paragraph = "<P>" + ReplaceAll("******", "*", kSentence) + "</P>";
  std::string body;
  // As much as the window shows without scrolling.
  for (std::string more = paragraph;; more += paragraph) {
    test.Write("text.kdx", "<FILE><FRAME>" + more + "</FRAME></FILE>");
    window.State().viewing.OpenDocument("text.kdx", "", 0, 0);
    if (window.Text().LastPaint().downArrowShown) break;
    body = more;
  }
  // The file still holds the text that was one paragraph too long.
  test.Write("text.kdx", "<FILE><FRAME>" + body + "</FRAME></FILE>");
  window.State().viewing.Reload();

  QImage image(window.Text().size(), QImage::Format_RGB32);
  // Both sides draw on the same image, cleared on each call, so the clearing weighs equally on
  // them. The returned function copies draw but refers to the image, which has to outlive it.
  const auto onImage = [&](const std::function<void(QPainter&)>& draw) {
    return [&image, draw] {
      image.fill(Qt::white);
      QPainter painter(&image);
      draw(painter);
    };
  };
  // The yardstick uses the font of the P style, so that both sides set the text in the same type.
  const QFont font = window.State().fonts.GetStyleFont(*window.State().viewing.Styles()->FindStyle("P", "")).Qt();
  const auto withTextDocument = [&](QPainter& painter) {
    // Made anew on each call, so that parsing and layout are part of the yardstick's time.
    QTextDocument document;
    document.setDefaultFont(font);
    document.setTextWidth(image.width());
    document.setHtml(ToQt(body));
    document.drawContents(&painter);
  };
  bench::ReportRatio("Render a full window of text / QTextDocument", onImage([&](QPainter& painter) {
                       window.Text().Painter().RenderFrame(painter, window.Text().Request());
                     }),
                     onImage(withTextDocument), 0.5);
}

void MeasureTurning(test::TestHost& test, MainWindow& window) {
  // A second window keeps the small document open while the two sides take turns.
  MainWindow other(test.host);
  Open(other);
  const auto turnLastFrames = [&](MainWindow& reader, int frames) {
    const std::string path = Format("c:/turn%d.kdx", frames);
    test.Write(path, bench::LargeDocument(frames));
    // Starts at the last frame but one, so that one call can turn forward and back and end where
    // it began: with 100 frames, 98 to 99 to 98.
    reader.State().viewing.OpenDocument(path, "", frames - 2, 0);
    return [&reader] {
      for (const Command turn : {Command::NextFrame, Command::PreviousFrame}) {
        reader.RunCommand(turn);
        // Paints at once; a repaint left pending could fall outside the timed call or merge with
        // the next one.
        reader.Text().FlushRepaint();
      }
    };
  };
  bench::ReportRatio("Turn frames among 32,000 / among 100", turnLastFrames(window, kMostFrames),
                     turnLastFrames(other, 100), 1.2);
}

}  // namespace
}  // namespace vorn::reader

int main(int argc, char** argv) {
  using namespace vorn::reader;
  // Comes before the application below, because each of these modes makes its own and Qt allows
  // one in a process.
  if (argc > 1)
    return argv[1] == std::string_view("--empty") ? ShowEmptyWindow(argc, argv) : ShowFirstFrame(argc, argv);

  const QApplication application(argc, argv);
  vorn::test::TestHost test;
  MeasureStart(test);

  MainWindow window(test.host);
  Open(window);
  // The rendering measurement opens text.kdx by a relative name.
  std::ignore = test.files.EnterDirectory("c:/");
  MeasureRendering(test, window);
  MeasureTurning(test, window);
}
