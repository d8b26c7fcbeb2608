#pragma once
// Qt's own texts (file dialogs, message box buttons, the standard menus of
// its widgets) in French, as the rest of the window.
namespace tarvel {

// Installs Qt's French translations into the running application; false when
// they cannot be found (Qt's English texts then stay).
bool ChargerTraductionsQt();

}  // namespace tarvel
