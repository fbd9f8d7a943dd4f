#include "platform/gui/frame_fit.h"

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform::gui {
namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection) {
  static const xcb_atom_t atom = [connection] {
    constexpr std::string_view name = "_NET_FRAME_EXTENTS";
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }();
  return atom;
}

// The X server's connection, when the application shows its windows on one.
xcb_connection_t* XConnection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

// The frame the window manager reports in the window's _NET_FRAME_EXTENTS
// (left, right, top, bottom), read from the server itself; none before it
// has set one, or without an X server.
std::optional<QMargins> ReportedFrame(const QWidget& window) {
  xcb_connection_t* connection = XConnection();
  if (connection == nullptr) return std::nullopt;
  const xcb_atom_t atom = FrameExtentsAtom(connection);
  if (atom == XCB_ATOM_NONE) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, id, atom, XCB_ATOM_CARDINAL, 0, 4), nullptr));
  if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
      xcb_get_property_value_length(reply.get()) != 4 * sizeof(std::uint32_t)) {
    return std::nullopt;
  }
  const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]),
                  static_cast<int>(sides[1]), static_cast<int>(sides[3]));
}

}  // namespace

std::optional<QRect> FittedGeometry(const QMargins& frame, QSize outerSize, const QRect& screen) {
  const bool plausible = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 &&
                         frame.bottom() >= 0 &&
                         frame.left() + frame.right() < outerSize.width() &&
                         frame.top() + frame.bottom() < outerSize.height();
  if (!plausible) return std::nullopt;
  QRect outer(QPoint(), outerSize);
  outer.moveCenter(screen.center());
  return outer.marginsRemoved(frame);
}

FrameFit::FrameFit(QWidget* window, QSize outerSize)
    : QObject(window), window_(window), outerSize_(outerSize) {
  window_->installEventFilter(this);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameFit::~FrameFit() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool FrameFit::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
      Fit();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

bool FrameFit::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || !window_->testAttribute(Qt::WA_WState_Created)) {
    return false;
  }
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
  const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
  if (change->window != window_->winId()) return false;
  // Fitted once the event has been handled, not from within its delivery.
  QMetaObject::invokeMethod(this, &FrameFit::Fit, Qt::QueuedConnection);
  return false;
}

void FrameFit::Fit() {
  const QWindow* handle = window_->windowHandle();
  const QScreen* screen = window_->screen();
  if (handle == nullptr || screen == nullptr || !window_->isVisible()) return;
  // Qt learns of a new frame from the same event that tells us, and under
  // load may still answer with the frame before it: the window manager's
  // own word comes first.
  const QMargins frame = ReportedFrame(*window_).value_or(handle->frameMargins());
  if (fittedFrame_ == frame) return;
  const std::optional<QRect> geometry =
      FittedGeometry(frame, outerSize_, screen->availableGeometry());
  if (!geometry) return;
  fittedFrame_ = frame;
  window_->setGeometry(*geometry);
}

}  // namespace platform::gui
