#pragma once
// The main window's menus, every item named so that panels and tests find it.
#include <QMenuBar>

namespace tarvel {

void CreerMenus(QMenuBar* barre);

}  // namespace tarvel
