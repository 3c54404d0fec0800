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
    std::string fetchDatabaseVersion() const { return fetch(kDatabaseVersion); }
    bool setDatabaseVersion(const std::string& value) { return set(kDatabaseVersion, value); }
    void setDatabaseVersionCache(const std::string& value) { setCache(kDatabaseVersion, value); }
    void clearDatabaseVersionCache() { clearCache(kDatabaseVersion); }
    std::string getSupportId() const { return get(kSupportId); }
    std::string fetchSupportId() const { return fetch(kSupportId); }
    bool setSupportId(const std::string& value) { return set(kSupportId, value); }
    void setSupportIdCache(const std::string& value) { setCache(kSupportId, value); }
    void clearSupportIdCache() { clearCache(kSupportId); }
    std::string getSecretKey() const { return get(kSecretKey); }
    std::string fetchSecretKey() const { return fetch(kSecretKey); }
    bool setSecretKey(const std::string& value) { return set(kSecretKey, value); }
    void setSecretKeyCache(const std::string& value) { setCache(kSecretKey, value); }
    void clearSecretKeyCache() { clearCache(kSecretKey); }
    std::string getBackupId() const { return get(kBackupId); }
    std::string fetchBackupId() const { return fetch(kBackupId); }
    bool setBackupId(const std::string& value) { return set(kBackupId, value); }
    void setBackupIdCache(const std::string& value) { setCache(kBackupId, value); }
    void clearBackupIdCache() { clearCache(kBackupId); }
    std::string getBackupKey() const { return get(kBackupKey); }
    std::string fetchBackupKey() const { return fetch(kBackupKey); }
    bool setBackupKey(const std::string& value) { return set(kBackupKey, value); }
    void setBackupKeyCache(const std::string& value) { setCache(kBackupKey, value); }
    void clearBackupKeyCache() { clearCache(kBackupKey); }
    std::string getBackupFlagHash() const { return get(kBackupFlagHash); }
    std::string fetchBackupFlagHash() const { return fetch(kBackupFlagHash); }
    bool setBackupFlagHash(const std::string& value) { return set(kBackupFlagHash, value); }
    void setBackupFlagHashCache(const std::string& value) { setCache(kBackupFlagHash, value); }
    void clearBackupFlagHashCache() { clearCache(kBackupFlagHash); }
    int getBackupDidRestored() const { return get(kBackupDidRestored); }
    int fetchBackupDidRestored() const { return fetch(kBackupDidRestored); }
    bool setBackupDidRestored(int value) { return set(kBackupDidRestored, value); }
    void setBackupDidRestoredCache(int value) { setCache(kBackupDidRestored, value); }
    void clearBackupDidRestoredCache() { clearCache(kBackupDidRestored); }
    int getGameState() const { return get(kGameState); }
    int fetchGameState() const { return fetch(kGameState); }
    bool setGameState(int value) { return set(kGameState, value); }
    void setGameStateCache(int value) { setCache(kGameState, value); }
    void clearGameStateCache() { clearCache(kGameState); }
    int getGameStateParameter1() const { return get(kGameStateParameter1); }
    int fetchGameStateParameter1() const { return fetch(kGameStateParameter1); }
    bool setGameStateParameter1(int value) { return set(kGameStateParameter1, value); }
    void setGameStateParameter1Cache(int value) { setCache(kGameStateParameter1, value); }
    void clearGameStateParameter1Cache() { clearCache(kGameStateParameter1); }
    int getGameStateParameter2() const { return get(kGameStateParameter2); }
    int fetchGameStateParameter2() const { return fetch(kGameStateParameter2); }
    bool setGameStateParameter2(int value) { return set(kGameStateParameter2, value); }
    void setGameStateParameter2Cache(int value) { setCache(kGameStateParameter2, value); }
    void clearGameStateParameter2Cache() { clearCache(kGameStateParameter2); }
    int getGameStateParameter3() const { return get(kGameStateParameter3); }
    int fetchGameStateParameter3() const { return fetch(kGameStateParameter3); }
    bool setGameStateParameter3(int value) { return set(kGameStateParameter3, value); }
    void setGameStateParameter3Cache(int value) { setCache(kGameStateParameter3, value); }
    void clearGameStateParameter3Cache() { clearCache(kGameStateParameter3); }
    std::string getCountry() const { return get(kCountry); }
    std::string fetchCountry() const { return fetch(kCountry); }
    bool setCountry(const std::string& value) { return set(kCountry, value); }
    void setCountryCache(const std::string& value) { setCache(kCountry, value); }
    void clearCountryCache() { clearCache(kCountry); }
    int getIsCoppaCountry() const { return get(kIsCoppaCountry); }
    int fetchIsCoppaCountry() const { return fetch(kIsCoppaCountry); }
    bool setIsCoppaCountry(int value) { return set(kIsCoppaCountry, value); }
    void setIsCoppaCountryCache(int value) { setCache(kIsCoppaCountry, value); }
    void clearIsCoppaCountryCache() { clearCache(kIsCoppaCountry); }
    int getBirthYear() const { return get(kBirthYear); }
    int fetchBirthYear() const { return fetch(kBirthYear); }
    bool setBirthYear(int value) { return set(kBirthYear, value); }
    void setBirthYearCache(int value) { setCache(kBirthYear, value); }
    void clearBirthYearCache() { clearCache(kBirthYear); }
    int getBirthMonth() const { return get(kBirthMonth); }
    int fetchBirthMonth() const { return fetch(kBirthMonth); }
    bool setBirthMonth(int value) { return set(kBirthMonth, value); }
    void setBirthMonthCache(int value) { setCache(kBirthMonth, value); }
    void clearBirthMonthCache() { clearCache(kBirthMonth); }
    int getPushEnable() const { return get(kPushEnable); }
    int fetchPushEnable() const { return fetch(kPushEnable); }
    bool setPushEnable(int value) { return set(kPushEnable, value); }
    void setPushEnableCache(int value) { setCache(kPushEnable, value); }
    void clearPushEnableCache() { clearCache(kPushEnable); }
    int getBgmEnable() const { return get(kBgmEnable); }
    int fetchBgmEnable() const { return fetch(kBgmEnable); }
    bool setBgmEnable(int value) { return set(kBgmEnable, value); }
    void setBgmEnableCache(int value) { setCache(kBgmEnable, value); }
    void clearBgmEnableCache() { clearCache(kBgmEnable); }
    int getSeEnable() const { return get(kSeEnable); }
    int fetchSeEnable() const { return fetch(kSeEnable); }
    bool setSeEnable(int value) { return set(kSeEnable, value); }
    void setSeEnableCache(int value) { setCache(kSeEnable, value); }
    void clearSeEnableCache() { clearCache(kSeEnable); }
    int getPushPermissionStatus() const { return get(kPushPermissionStatus); }
    int fetchPushPermissionStatus() const { return fetch(kPushPermissionStatus); }
    bool setPushPermissionStatus(int value) { return set(kPushPermissionStatus, value); }
    void setPushPermissionStatusCache(int value) { setCache(kPushPermissionStatus, value); }
    void clearPushPermissionStatusCache() { clearCache(kPushPermissionStatus); }
    int getReviewAsk() const { return get(kReviewAsk); }
    int fetchReviewAsk() const { return fetch(kReviewAsk); }
    bool setReviewAsk(int value) { return set(kReviewAsk, value); }
    void setReviewAskCache(int value) { setCache(kReviewAsk, value); }
    void clearReviewAskCache() { clearCache(kReviewAsk); }
    int getOsType() const { return get(kOsType); }
    int fetchOsType() const { return fetch(kOsType); }
    bool setOsType(int value) { return set(kOsType, value); }
    void setOsTypeCache(int value) { setCache(kOsType, value); }
    void clearOsTypeCache() { clearCache(kOsType); }
    int getBoughtDiaNum() const { return get(kBoughtDiaNum); }
    int fetchBoughtDiaNum() const { return fetch(kBoughtDiaNum); }
    bool setBoughtDiaNum(int value) { return set(kBoughtDiaNum, value); }
    void setBoughtDiaNumCache(int value) { setCache(kBoughtDiaNum, value); }
    void clearBoughtDiaNumCache() { clearCache(kBoughtDiaNum); }
    int getRestoreStatus() const { return get(kRestoreStatus); }
    int fetchRestoreStatus() const { return fetch(kRestoreStatus); }
    bool setRestoreStatus(int value) { return set(kRestoreStatus, value); }
    void setRestoreStatusCache(int value) { setCache(kRestoreStatus, value); }
    void clearRestoreStatusCache() { clearCache(kRestoreStatus); }
    int getIsRestoredAnotherOsOwnDiaMachine() const { return get(kIsRestoredAnotherOsOwnDiaMachine); }
    int fetchIsRestoredAnotherOsOwnDiaMachine() const { return fetch(kIsRestoredAnotherOsOwnDiaMachine); }
    bool setIsRestoredAnotherOsOwnDiaMachine(int value) { return set(kIsRestoredAnotherOsOwnDiaMachine, value); }
    void setIsRestoredAnotherOsOwnDiaMachineCache(int value) { setCache(kIsRestoredAnotherOsOwnDiaMachine, value); }
    void clearIsRestoredAnotherOsOwnDiaMachineCache() { clearCache(kIsRestoredAnotherOsOwnDiaMachine); }
    std::string getTvUrl() const { return get(kTvUrl); }
    std::string fetchTvUrl() const { return fetch(kTvUrl); }
    bool setTvUrl(const std::string& value) { return set(kTvUrl, value); }
    void setTvUrlCache(const std::string& value) { setCache(kTvUrl, value); }
    void clearTvUrlCache() { clearCache(kTvUrl); }
    int getTvStatus() const { return get(kTvStatus); }
    int fetchTvStatus() const { return fetch(kTvStatus); }
    bool setTvStatus(int value) { return set(kTvStatus, value); }
    void setTvStatusCache(int value) { setCache(kTvStatus, value); }
    void clearTvStatusCache() { clearCache(kTvStatus); }
    int getTvTimestamp() const { return get(kTvTimestamp); }
    int fetchTvTimestamp() const { return fetch(kTvTimestamp); }
    bool setTvTimestamp(int value) { return set(kTvTimestamp, value); }
    void setTvTimestampCache(int value) { setCache(kTvTimestamp, value); }
    void clearTvTimestampCache() { clearCache(kTvTimestamp); }
    int getDeviceTimeWarning() const { return get(kDeviceTimeWarning); }
    int fetchDeviceTimeWarning() const { return fetch(kDeviceTimeWarning); }
    bool setDeviceTimeWarning(int value) { return set(kDeviceTimeWarning, value); }
    void setDeviceTimeWarningCache(int value) { setCache(kDeviceTimeWarning, value); }
    void clearDeviceTimeWarningCache() { clearCache(kDeviceTimeWarning); }
    int getTermsVersion() const { return get(kTermsVersion); }
    int fetchTermsVersion() const { return fetch(kTermsVersion); }
    bool setTermsVersion(int value) { return set(kTermsVersion, value); }
    void setTermsVersionCache(int value) { setCache(kTermsVersion, value); }
    void clearTermsVersionCache() { clearCache(kTermsVersion); }
    int getFirebaseStatus() const { return get(kFirebaseStatus); }
    int fetchFirebaseStatus() const { return fetch(kFirebaseStatus); }
    bool setFirebaseStatus(int value) { return set(kFirebaseStatus, value); }
    void setFirebaseStatusCache(int value) { setCache(kFirebaseStatus, value); }
    void clearFirebaseStatusCache() { clearCache(kFirebaseStatus); }
    std::string getSupportIdTmp() const { return get(kSupportIdTmp); }
    std::string fetchSupportIdTmp() const { return fetch(kSupportIdTmp); }
    bool setSupportIdTmp(const std::string& value) { return set(kSupportIdTmp, value); }
    void setSupportIdTmpCache(const std::string& value) { setCache(kSupportIdTmp, value); }
    void clearSupportIdTmpCache() { clearCache(kSupportIdTmp); }
    std::string getUuidTmp() const { return get(kUuidTmp); }
    std::string fetchUuidTmp() const { return fetch(kUuidTmp); }
    bool setUuidTmp(const std::string& value) { return set(kUuidTmp, value); }
    void setUuidTmpCache(const std::string& value) { setCache(kUuidTmp, value); }
    void clearUuidTmpCache() { clearCache(kUuidTmp); }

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
