/*
 * Compares the app's version with the one kept in the settings, and brings up the bulletin when
 * they differ.
 */
#include "Scripts/shell/hub/BulletinBoard.h"

#include "Engine/platform/Settings.h"
#include "Scripts/shell/Avvio.h"

namespace Shell {
namespace {

constexpr const char* chiaveVersione = "CurrentVersion";

}  // namespace

void BulletinBoard::OnStart() {
    if (!Settings::Has(chiaveVersione)) {
        Settings::SetString(chiaveVersione, VersioneApp());
    } else if (Settings::GetString(chiaveVersione) != VersioneApp()) {
        ShowBoard();
    }
}

void BulletinBoard::ShowBoard() {
    bulletin->SetActive(true);
    versione->text = VersioneApp();
    // Stored as the note is shown, so the next start finds equal versions and stays quiet.
    Settings::SetString(chiaveVersione, VersioneApp());
}

}  // namespace Shell
