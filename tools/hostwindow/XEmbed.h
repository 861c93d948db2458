#pragma once

#include <X11/Xlib.h>
#include <optional>

namespace hostwindow
{
// What an XEmbed client's _XEMBED_INFO property says: the protocol version it
// speaks and its flags.
struct XEmbedInfo
{
  unsigned long version = 0;
  unsigned long flags = 0;
};
// The flag by which a client asks to be mapped.
inline constexpr unsigned long kXEmbedMapped = 1;

// The window's _XEMBED_INFO; nothing when it has none, or not two 32-bit values.
std::optional<XEmbedInfo> ReadXEmbedInfo(Display* display, Window window);

// What an XEmbed embedder does with a client window that appeared in it: reads
// its info, tells it it is embedded (XEMBED_EMBEDDED_NOTIFY) and maps it when it
// asks to be. A window without the info is left alone. Answers the info read.
std::optional<XEmbedInfo> EmbedClient(Display* display, Window embedder, Window client);
} // namespace hostwindow
