/*
 * Reads a client window's _XEMBED_INFO and performs the embedder's side of the XEmbed start: the
 * embedded notify, then mapping when the client asks for it. EmbedClient gives up before sending
 * anything when the info is absent.
 */
#include "tools/hostwindow/XEmbed.h"

namespace hostwindow
{
namespace
{
constexpr long kXEmbedEmbeddedNotify = 0;
// The protocol version this embedder speaks.
constexpr unsigned long kXEmbedVersion = 0;
} // namespace

std::optional<XEmbedInfo> ReadXEmbedInfo(Display* display, Window window)
{
  const Atom property = XInternAtom(display, "_XEMBED_INFO", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  // Asks for at most two 32-bit items from the start, without deleting the property; a failed
  // request gives nothing.
  if (XGetWindowProperty(display, window, property, 0, 2, False, AnyPropertyType, &type, &format, &count, &remaining,
                         &data) != Success)
    return std::nullopt;
  std::optional<XEmbedInfo> info;
  // Xlib hands 32-bit items over as longs.
  if (data != nullptr && format == 32 && count == 2)
  {
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    info = XEmbedInfo{values[0], values[1]};
  }
  if (data != nullptr)
    XFree(data);
  return info;
}

std::optional<XEmbedInfo> EmbedClient(Display* display, Window embedder, Window client)
{
  const std::optional<XEmbedInfo> info = ReadXEmbedInfo(display, client);
  if (!info)
    return std::nullopt;
  XEvent notify{};
  notify.xclient.type = ClientMessage;
  notify.xclient.window = client;
  notify.xclient.message_type = XInternAtom(display, "_XEMBED", False);
  notify.xclient.format = 32;
  // Data words: time, message, detail left 0, embedder window, then the lower of the client's
  // version and this one's.
  notify.xclient.data.l[0] = CurrentTime;
  notify.xclient.data.l[1] = kXEmbedEmbeddedNotify;
  notify.xclient.data.l[3] = static_cast<long>(embedder);
  notify.xclient.data.l[4] = static_cast<long>(info->version < kXEmbedVersion ? info->version : kXEmbedVersion);
  // An empty event mask sends the event to the client that created the window.
  XSendEvent(display, client, False, NoEventMask, &notify);
  if ((info->flags & kXEmbedMapped) != 0)
    XMapWindow(display, client);
  XSync(display, False);
  return info;
}
} // namespace hostwindow
