#pragma once
// What the camera code asks of the side panel host: whether it is up in a
// live world (then looking around the technician view needs the right mouse
// button) and a rebuild of the CAMERAS panel after a change.
//
//   if (HostPanelesVivo()) ...                 // the interface covers the view
//   RefrescarPanelCamaras();
//
// The side toolbar is not built yet: there is never a host, so there is
// nothing to rebuild. Game thread.

bool HostPanelesVivo();
// Asks for one rebuild of the side panels (further asks while one is pending do nothing).
void RefrescarPanelCamaras();
