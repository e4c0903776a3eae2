#pragma once
// An empty window title must reach the window manager as empty. Qt puts the
// application's name there instead (so that no title bar is blank), which on
// X11 shows "Tegelraadsel" where the texts leave the title empty.

#include <QString>

class QWidget;

namespace tr {

// Whether the window has to write the name itself: on X11 (the platform
// "xcb"), and only for an empty title.
bool SchrijftLegeNaamZelf(const QString& platform, const QString& titel);

// Call after Qt has passed the title of top-level window `venster` on (after
// a title change and once its native window exists): when the title is empty
// on X11, it writes an empty _NET_WM_NAME and WM_NAME over what Qt wrote.
// Does nothing elsewhere.
void HoudLegeNaamLeeg(QWidget* venster);

}  // namespace tr
