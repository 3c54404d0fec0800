#pragma once

#include "engine/core/Ref.h"
#include "game/base/LanguageUtils.h"
#include "game/data/database/SQLiteBase.h"

#include <string>

namespace bramfin {

/// The account, device and option values of the save, as opposed to the player's progress. Switches are 1 or 0.
class SystemData : public rill::Ref, public SQLiteBase {
public:
    /// Values of the OS type: the store that the save's purchases were made in.
    static constexpr int kOsIos = 1;
    static constexpr int kOsAndroid = 2;

    /// Values of the push permission status.
    static constexpr int kPushGranted = 1;
    static constexpr int kPushRefused = 2;
    static constexpr int kPushAskAgain = 3;

    /// Values of the restore status: what a restore has still to do.
    static constexpr int kRestoreDone = 0;
    static constexpr int kRestoreMigrationPending = 1;
    static constexpr int kRestoreTexturesPending = 2;

    static SystemData* create() { return rill::make<SystemData>(); }
    SystemData() : SQLiteBase("system_data") {}

    static constexpr SaveKey<std::string> kDatabaseVersion{"database_version"};
    static constexpr SaveKey<std::string> kSupportId{"support_id"};
    static constexpr SaveKey<std::string> kSecretKey{"SecretKey"};
    static constexpr SaveKey<std::string> kBackupId{"backup_id"};
    static constexpr SaveKey<std::string> kBackupKey{"backup_key"};
    static constexpr SaveKey<std::string> kBackupFlagHash{"backup_flag_hash"};
    /// 1 when this save's backup has been restored on another device.
    static constexpr SaveKey<int> kBackupDidRestored{"backup_did_restored"};
    /// This and its parameters belong to GameStateManager.
    static constexpr SaveKey<int> kGameState{"game_state"};
    static constexpr SaveKey<int> kGameStateParameter1{"game_state_parameter_1"};
    static constexpr SaveKey<int> kGameStateParameter2{"game_state_parameter_2"};
    static constexpr SaveKey<int> kGameStateParameter3{"game_state_parameter_3"};
    static constexpr SaveKey<std::string> kCountry{"country"};
    static constexpr SaveKey<int> kIsCoppaCountry{"is_coppa_country"};
    static constexpr SaveKey<int> kBirthYear{"birth_year"};
    static constexpr SaveKey<int> kBirthMonth{"birth_month"};
    static constexpr SaveKey<int> kPushEnable{"push_enable"};
    static constexpr SaveKey<int> kBgmEnable{"bgm_enable"};
    static constexpr SaveKey<int> kSeEnable{"se_enable"};
    static constexpr SaveKey<int> kPushPermissionStatus{"push_permission_status"};
    static constexpr SaveKey<int> kReviewAsk{"review_ask"};
    static constexpr SaveKey<int> kOsType{"os_type"};
    static constexpr SaveKey<int> kBoughtDiaNum{"bought_dia_num"};
    static constexpr SaveKey<int> kRestoreStatus{"restore_status"};
    static constexpr SaveKey<int> kIsRestoredAnotherOsOwnDiaMachine{"is_restored_another_os_own_dia_machine"};
    static constexpr SaveKey<std::string> kTvUrl{"tv_url"};
    /// 1 while the TV has news that the player has not seen.
    static constexpr SaveKey<int> kTvStatus{"tv_status"};
    static constexpr SaveKey<int> kTvTimestamp{"tv_timestamp"};
    /// 1 when the device's clock was found set back.
    static constexpr SaveKey<int> kDeviceTimeWarning{"device_time_warning"};
    /// The version of the terms that the player accepted.
    static constexpr SaveKey<int> kTermsVersion{"terms_version"};
    /// 1 once analytics were switched on.
    static constexpr SaveKey<int> kFirebaseStatus{"firebase_status"};
    static constexpr SaveKey<std::string> kSupportIdTmp{"support_id_tmp"};
    static constexpr SaveKey<std::string> kUuidTmp{"uuid_tmp"};

    std::string getDatabaseVersion() const { return get(kDatabaseVersion); }
    bool setDatabaseVersion(const std::string& value) { return set(kDatabaseVersion, value); }
    std::string getSupportId() const { return get(kSupportId); }
    bool setSupportId(const std::string& value) { return set(kSupportId, value); }
    std::string getSecretKey() const { return get(kSecretKey); }
    bool setSecretKey(const std::string& value) { return set(kSecretKey, value); }
    std::string getBackupId() const { return get(kBackupId); }
    bool setBackupId(const std::string& value) { return set(kBackupId, value); }
    std::string getBackupKey() const { return get(kBackupKey); }
    bool setBackupKey(const std::string& value) { return set(kBackupKey, value); }
    std::string getBackupFlagHash() const { return get(kBackupFlagHash); }
    bool setBackupFlagHash(const std::string& value) { return set(kBackupFlagHash, value); }
    int getBackupDidRestored() const { return get(kBackupDidRestored); }
    bool setBackupDidRestored(int value) { return set(kBackupDidRestored, value); }
    int getGameState() const { return get(kGameState); }
    bool setGameState(int value) { return set(kGameState, value); }
    int getGameStateParameter1() const { return get(kGameStateParameter1); }
    bool setGameStateParameter1(int value) { return set(kGameStateParameter1, value); }
    int getGameStateParameter2() const { return get(kGameStateParameter2); }
    bool setGameStateParameter2(int value) { return set(kGameStateParameter2, value); }
    int getGameStateParameter3() const { return get(kGameStateParameter3); }
    bool setGameStateParameter3(int value) { return set(kGameStateParameter3, value); }
    std::string getCountry() const { return get(kCountry); }
    bool setCountry(const std::string& value) { return set(kCountry, value); }
    int getIsCoppaCountry() const { return get(kIsCoppaCountry); }
    bool setIsCoppaCountry(int value) { return set(kIsCoppaCountry, value); }
    int getBirthYear() const { return get(kBirthYear); }
    bool setBirthYear(int value) { return set(kBirthYear, value); }
    int getBirthMonth() const { return get(kBirthMonth); }
    bool setBirthMonth(int value) { return set(kBirthMonth, value); }
    int getPushEnable() const { return get(kPushEnable); }
    bool setPushEnable(int value) { return set(kPushEnable, value); }
    int getBgmEnable() const { return get(kBgmEnable); }
    bool setBgmEnable(int value) { return set(kBgmEnable, value); }
    int getSeEnable() const { return get(kSeEnable); }
    bool setSeEnable(int value) { return set(kSeEnable, value); }
    int getPushPermissionStatus() const { return get(kPushPermissionStatus); }
    bool setPushPermissionStatus(int value) { return set(kPushPermissionStatus, value); }
    int getReviewAsk() const { return get(kReviewAsk); }
    bool setReviewAsk(int value) { return set(kReviewAsk, value); }
    int getOsType() const { return get(kOsType); }
    bool setOsType(int value) { return set(kOsType, value); }
    int getBoughtDiaNum() const { return get(kBoughtDiaNum); }
    bool setBoughtDiaNum(int value) { return set(kBoughtDiaNum, value); }
    int getRestoreStatus() const { return get(kRestoreStatus); }
    bool setRestoreStatus(int value) { return set(kRestoreStatus, value); }
    int getIsRestoredAnotherOsOwnDiaMachine() const { return get(kIsRestoredAnotherOsOwnDiaMachine); }
    bool setIsRestoredAnotherOsOwnDiaMachine(int value) { return set(kIsRestoredAnotherOsOwnDiaMachine, value); }
    std::string getTvUrl() const { return get(kTvUrl); }
    bool setTvUrl(const std::string& value) { return set(kTvUrl, value); }
    int getTvStatus() const { return get(kTvStatus); }
    bool setTvStatus(int value) { return set(kTvStatus, value); }
    int getTvTimestamp() const { return get(kTvTimestamp); }
    bool setTvTimestamp(int value) { return set(kTvTimestamp, value); }
    int getDeviceTimeWarning() const { return get(kDeviceTimeWarning); }
    bool setDeviceTimeWarning(int value) { return set(kDeviceTimeWarning, value); }
    int getTermsVersion() const { return get(kTermsVersion); }
    bool setTermsVersion(int value) { return set(kTermsVersion, value); }
    int getFirebaseStatus() const { return get(kFirebaseStatus); }
    bool setFirebaseStatus(int value) { return set(kFirebaseStatus, value); }
    std::string getSupportIdTmp() const { return get(kSupportIdTmp); }
    bool setSupportIdTmp(const std::string& value) { return set(kSupportIdTmp, value); }
    std::string getUuidTmp() const { return get(kUuidTmp); }
    bool setUuidTmp(const std::string& value) { return set(kUuidTmp, value); }

    /// The player's pick of a language, or Language::None.
    Language getLanguageType() const { return get(kLanguageType); }

    /// Stores the pick and puts it in force. Master data keeps its old texts until it is reloaded.
    bool setLanguageType(Language language);

    /// Whether the country has rules for children's privacy.
    bool isCoppaCountry() const { return getIsCoppaCountry() == 1; }

    /// Whether those rules protect this player.
    bool isCoppaModeOn() const;

    /// False until the country, and the age where it matters, are known to allow it.
    bool isAnalyticsAllowed() const;

    /// The desktop takes the iOS value, so that saves and requests keep their form.
    bool saveOsType() { return setOsType(kOsIos); }

    bool addBoughtDiaNum(int amount) { return addInt(kBoughtDiaNum.name, amount); }

private:
    static constexpr SaveKey<Language> kLanguageType{"language_type"};
};

} // namespace bramfin
