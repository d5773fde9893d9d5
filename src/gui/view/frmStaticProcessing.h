// The "Processing..." banner, up while the Diff of a module window runs.
#pragma once

#include "app/BusyDialog.h"

namespace tidemark::gui {

class TRaisedLabel;

class TfrmStaticProcessing : public TBusyDialog {
  Q_OBJECT

 public:
  TfrmStaticProcessing();

  // Shows the banner and paints it before the caller goes on; no user input is handled.
  void ShowNow();

 private:
  TRaisedLabel* lblProcessing_;
};

// Shows the banner for its lifetime, so that it comes down on every exit path.
class TBannerShown {
 public:
  explicit TBannerShown(TfrmStaticProcessing& banner) : banner_(banner) { banner_.ShowNow(); }
  ~TBannerShown() { banner_.hide(); }
  TBannerShown(const TBannerShown&) = delete;
  TBannerShown& operator=(const TBannerShown&) = delete;

 private:
  TfrmStaticProcessing& banner_;
};

}  // namespace tidemark::gui
