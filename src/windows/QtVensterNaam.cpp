/*
 * Keeps an empty title empty on X11 by overwriting the window's name properties through Qt's own
 * connection. HoudLegeNaamLeeg first rules out child widgets, other platforms, filled titles and
 * windows not yet created, and without TR_XCB it stops there.
 */
#include "windows/QtVensterNaam.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef TR_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace tr {

bool SchrijftLegeNaamZelf(const QString& platform, const QString& titel)
{
    return platform == QLatin1String("xcb") && titel.isEmpty();
}

#ifdef TR_XCB
namespace {

// Waits for the server's answer, which xcb allocates and the caller must free. The 0 has a missing
// atom created, so XCB_ATOM_NONE means the request failed.
xcb_atom_t Atoom(xcb_connection_t* verbinding, const char* naam)
{
    const xcb_intern_atom_cookie_t vraag =
        xcb_intern_atom(verbinding, 0, static_cast<uint16_t>(std::strlen(naam)), naam);
    xcb_intern_atom_reply_t* antwoord = xcb_intern_atom_reply(verbinding, vraag, nullptr);
    if (!antwoord) return XCB_ATOM_NONE;
    const xcb_atom_t atoom = antwoord->atom;
    std::free(antwoord);
    return atoom;
}

}  // namespace
#endif

void HoudLegeNaamLeeg(QWidget* venster)
{
    if (!venster || !venster->isWindow() || !SchrijftLegeNaamZelf(QGuiApplication::platformName(), venster->windowTitle()))
        return;
    if (!venster->testAttribute(Qt::WA_WState_Created)) return;  // Qt writes nothing before the window exists
#ifdef TR_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* verbinding = x11 ? x11->connection() : nullptr;
    if (!verbinding) return;
    // winId() would create a missing native window; the WA_WState_Created test above prevents
    // that.
    const auto id = static_cast<xcb_window_t>(venster->winId());
    const xcb_atom_t netNaam = Atoom(verbinding, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atoom(verbinding, "UTF8_STRING");
    if (netNaam != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(verbinding, XCB_PROP_MODE_REPLACE, id, netNaam, utf8, 8, 0, "");
    xcb_change_property(verbinding, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    // xcb queues requests; unflushed, the empty name could wait in the buffer.
    xcb_flush(verbinding);
#endif
}

}  // namespace tr
