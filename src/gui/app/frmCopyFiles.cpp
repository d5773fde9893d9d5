/*
 * Sets the copy dialog's caption and its label's first text.
 */
#include "app/frmCopyFiles.h"

namespace tidemark::gui {

TfrmCopyFiles::TfrmCopyFiles() : TProgressForm("Backing up files...", "Backing Up File: aFileName") {}

}  // namespace tidemark::gui
