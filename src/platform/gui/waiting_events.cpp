/*
 * Runs one round of waiting events while a filter on the application object swallows keyboard,
 * mouse, wheel, touch and tablet input. The filter lives just as long as the call that builds it,
 * so input works as usual again on return.
 */
#include "platform/gui/waiting_events.h"

#include <QCoreApplication>
#include <QEvent>

namespace vorn {
namespace {

// The window system counts a close request as input too, so the input is sorted out here instead.
class InputDropper : public QObject {
 public:
  InputDropper() { QCoreApplication::instance()->installEventFilter(this); }
  InputDropper(const InputDropper&) = delete;
  ~InputDropper() override { QCoreApplication::instance()->removeEventFilter(this); }

 private:
  // True ends the delivery, so the event is lost and not kept for later; whatever isn't listed
  // goes on to its receiver.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
      case QEvent::TabletMove:
      case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::NonClientAreaMouseButtonRelease:
      case QEvent::NonClientAreaMouseButtonDblClick: return true;
      default: return false;
    }
  }
};

}  // namespace

void TakeWaitingEventsWithoutInput() {
  // Must stand before the events are taken; its destructor lifts the filter on every way out.
  const InputDropper dropper;
  QCoreApplication::processEvents();
}

}  // namespace vorn
