#pragma once

#include "localization/sheet_records.h"
#include "platform/http.h"
#include "utilities/kept_once.h"

#include <optional>

namespace Tessavon {

/// Starts the localizer in the first scene, and then brings its texts up to date from the spreadsheet that
/// the configuration names. A sheet that cannot be downloaded is logged and keeps its texts.
class LocalizationSync final : public Utilities::KeptOnce<LocalizationSync> {
public:
    struct Sheet {
        std::string Name;
        std::optional<std::int64_t> Id; ///< Its tab in the spreadsheet. Without one it is not downloaded.
    };

    static constexpr int allSheets = -1;

    /// `checkUpdate` runs whenever downloaded texts have been put in force.
    explicit LocalizationSync(std::function<void()> checkUpdate = {}, platform::HttpLimits limits = {});

    std::string TableId;
    /// The built-in sheets, and any others that the configuration names.
    std::vector<Sheet> Sheets;

    /// Downloads the sheet of that index, or `allSheets`, one after another.
    engine::Routine DownloadLocalization(int sheets);
    void DownloadLocalizationStart();

    /// Whether the first cell within `lengthText` characters is "Index".
    static bool CheckDownload(std::string_view text, int lengthText);
    /// Decodes by the byte-order mark, which is dropped.
    static std::string BytesToString(std::string_view bytes);

private:
    void onKept() override;
    void onFrame() override;

    std::vector<Sheet> sheetsToRequest(int sheets) const;
    engine::Routine downloadSheet(Sheet sheet, SaveLocalizationText& downloaded);
    /// Parses the downloaded sheets and puts them in force.
    engine::Routine ReedBackground();

    std::string address_;
    std::function<void()> checkUpdate_;
    platform::HttpLimits limits_;
};

} // namespace Tessavon
