/*
 * Sets up the main window's frame and the program's style, and puts work off through Qt's event
 * queue. A request to close is turned down at first and posted as CloseRequested, so the window
 * goes only if the program acts on it. AfterFirstPaint posts its work in the same way, once a
 * paint event has been seen. Posted work is tied to its object and is dropped if that is destroyed
 * first.
 */
#include "platform/gui/program_window.h"

#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>

#include "platform/dos/ascii.h"
#include "platform/gui/dialog.h"

namespace vorn {
namespace {

constexpr int kIconSide = 16;
constexpr qreal kIconRatio = 2;

// Two chevrons pointing right, as the platform's own icon shows them.
QIcon OverflowIcon(const QColor& color) {
  // 32 by 32 real pixels, which the pixel ratio of 2 lets the painter address as 16 by 16.
  QPixmap pixmap(QSize(kIconSide, kIconSide) * kIconRatio);
  pixmap.setDevicePixelRatio(kIconRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const qreal left : {4.0, 8.5}) {
    const QPointF chevron[] = {{left, 4.5}, {left + 3.5, 8}, {left, 11.5}};
    painter.drawPolyline(chevron, 3);
  }
  return QIcon(pixmap);
}

class ProgramStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (which != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(which, option, widget);
    return OverflowIcon((widget ? widget->palette() : QApplication::palette()).color(QPalette::ButtonText));
  }
};

}  // namespace

void InstallProgramStyle() { QApplication::setStyle(new ProgramStyle); }

ProgramWindow::ProgramWindow() {
  setFocusPolicy(Qt::StrongFocus);
  setContextMenuPolicy(Qt::PreventContextMenu);
  menuBar()->setNativeMenuBar(false);
}

void ProgramWindow::SetCaption(std::string_view caption) { setWindowTitle(WindowTitle(caption)); }

void ProgramWindow::ReadFrameStyle(const Profile& settings, std::string_view section) {
  // A missing setting counts as "yes". Only the start is compared and case is ignored, so "Yes"
  // and "yes, please" both pass.
  const auto wanted = [&](std::string_view key) { return StartsWithNoCase(settings.Get(section, key, "yes"), "YES"); };
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (wanted("ShowSysMenu")) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (wanted("ShowMaxMin")) flags |= Qt::WindowMinMaxButtonsHint;
  // Qt hides a window whose flags change, which is why this belongs before showing.
  setWindowFlags(flags);
}

void ProgramWindow::Post(std::function<void()> work) {
  QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

// A busy program may be sent two requests. The second must not begin to exit under the questions of the first.
void ProgramWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  Post([this] {
    // Tested when the work runs, not when the request arrives: if the first request opens a modal
    // dialog, the dialog's event loop delivers the second, which is then dropped.
    if (!QApplication::activeModalWidget()) CloseRequested();
  });
}

AfterFirstPaint::AfterFirstPaint(std::function<void()> work) : work_(std::move(work)) {
  // A filter on the application sees the events of all its widgets, so whichever paints first sets
  // the work off.
  QApplication::instance()->installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::Paint && work_) {
    QApplication::instance()->removeEventFilter(this);
    // Posted, so that it waits until the whole window is painted.
    QMetaObject::invokeMethod(this, std::exchange(work_, nullptr), Qt::QueuedConnection);
  }
  // The event is only watched, and goes on to its receiver.
  return false;
}

void EndProgram(int exitCode) { QCoreApplication::exit(exitCode); }

bool IsUserBeingAsked() { return QApplication::activeModalWidget() || QApplication::activePopupWidget(); }

}  // namespace vorn
