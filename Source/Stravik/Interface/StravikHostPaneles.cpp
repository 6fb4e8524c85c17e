#include "Interface/StravikHostPaneles.h"

bool HostPanelesVivo()
{
    return false;
}

void RefrescarPanelCamaras()
{
    // No host yet, so no panel to rebuild.
}
