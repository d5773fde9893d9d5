// The project window's pictures, drawn by the program: the tick and its empty box, and one icon
// per module kind, found by the kind's name as the grid's hidden kind column holds it.
#pragma once

#include <string_view>

#include <QPixmap>

#include "text/ModuleKind.h"

namespace tidemark::gui {

// "VB_FORM", "VB_MODULE", "VB_VBX", "VB_MDIMASTER" or "VB_MDICHILD".
std::string_view KindName(TModuleKind kind);

class TModulePictures {
 public:
  TModulePictures();

  // imgChecked or imgUnChecked, 18 by 18.
  const QPixmap& Tick(bool ticked) const { return ticked ? imgChecked : imgUnChecked; }
  // imgVBForm, imgVBModule, imgVBVBX, imgVBMDIChild (18 by 18) or imgVBMDIMaster (16 by 16);
  // a null picture for any other name.
  const QPixmap& Kind(std::string_view kindName) const;

 private:
  QPixmap imgChecked, imgUnChecked;
  QPixmap imgVBForm, imgVBModule, imgVBVBX, imgVBMDIMaster, imgVBMDIChild;
  QPixmap none_;
};

}  // namespace tidemark::gui
