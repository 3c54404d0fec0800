/*
 * Gives typed access to the values stored under "system_data". Each public SaveKey binds a stored
 * name to a C++ type, and five thin methods (get, fetch, set, setCache and clearCache) hand that
 * key to the SQLiteBase method of the same name. Decisions that span several values sit at the
 * end, such as whether analytics may run, which depends on country, children's rules and date of
 * birth. The language key is private, so a pick goes through setLanguageType, which also puts it
 * in force. GameStateManager and completeRestore write groups of these values inside one
 * transaction, because they only make sense together.
 */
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
    // These numbers are written to os_type, so they must keep their meaning: swapping 1 and 2
    // would reverse the origin of saves that already exist. applyCrossPlatformRestore compares
    // with this one, and for any other number it does nothing but call saveOsType.
    static constexpr int kOsAndroid = 2;

    /// Values of the push permission status.
    static constexpr int kPushGranted = 1;
    // A refusal is 2, so a test for non-zero would take it for consent; compare with kPushGranted
    // instead.
    static constexpr int kPushRefused = 2;
    // completeRestore stores this value, since an answer given on the old device says nothing
    // about the new one.
    static constexpr int kPushAskAgain = 3;

    /// Values of the restore status: what a restore has still to do.
    static constexpr int kRestoreDone = 0;
    // Both pending values are non-zero, so a comparison with kRestoreDone tells whether anything
    // is left to do, while finding out what is left takes the exact number.
    static constexpr int kRestoreMigrationPending = 1;
    static constexpr int kRestoreTexturesPending = 2;

    // Makes a counted object for callers that keep one. A plain local, as in GameStateManager and
    // Restore, works on the same stored values.
    static SystemData* create() { return rill::make<SystemData>(); }
    // Every instance uses this same name, which is why saveState and loadState can each make their
    // own object and still meet on the same values.
    SystemData() : SQLiteBase("system_data") {}
    bool init() { return true; }

    // The string is the name that existing saves use, and the template argument is the type that
    // the getter returns. The constant can be renamed freely, but a changed string no longer finds
    // the value stored under the old one. This version is text, and as text "10" sorts before "9",
    // so an order has to be worked out from the numbers.
    static constexpr SaveKey<std::string> kDatabaseVersion{"database_version"};
    static constexpr SaveKey<std::string> kSupportId{"support_id"};
    // Written unlike its neighbours, and it has to stay so: in snake case it would miss the value
    // in existing saves.
    static constexpr SaveKey<std::string> kSecretKey{"SecretKey"};
    static constexpr SaveKey<std::string> kBackupId{"backup_id"};
    static constexpr SaveKey<std::string> kBackupKey{"backup_key"};
    static constexpr SaveKey<std::string> kBackupFlagHash{"backup_flag_hash"};
    /// 1 when this save's backup has been restored on another device.
    static constexpr SaveKey<int> kBackupDidRestored{"backup_did_restored"};
    /// This and its parameters belong to GameStateManager.
    static constexpr SaveKey<int> kGameState{"game_state"};
    // What the three parameters mean depends on the state stored beside them.
    // saveState(STATE_FISHING, 4) stores the state 8 and the parameters 4, 0 and 0, so unused ones
    // are reset and keep nothing of the scene before.
    static constexpr SaveKey<int> kGameStateParameter1{"game_state_parameter_1"};
    static constexpr SaveKey<int> kGameStateParameter2{"game_state_parameter_2"};
    static constexpr SaveKey<int> kGameStateParameter3{"game_state_parameter_3"};
    // Doubles as the mark that the country is known: while it is empty, isAnalyticsAllowed returns
    // false without looking at the other values.
    static constexpr SaveKey<std::string> kCountry{"country"};
    static constexpr SaveKey<int> kIsCoppaCountry{"is_coppa_country"};
    // Year and month are all that is kept of the date of birth, which is why AgeUtils::isUnder13
    // decides by whole months.
    static constexpr SaveKey<int> kBirthYear{"birth_year"};
    static constexpr SaveKey<int> kBirthMonth{"birth_month"};
    static constexpr SaveKey<int> kPushEnable{"push_enable"};
    static constexpr SaveKey<int> kBgmEnable{"bgm_enable"};
    static constexpr SaveKey<int> kSeEnable{"se_enable"};
    // Takes the three push permission values above and is not a switch like push_enable. The two
    // have separate keys, so changing one leaves the other as it was.
    static constexpr SaveKey<int> kPushPermissionStatus{"push_permission_status"};
    static constexpr SaveKey<int> kReviewAsk{"review_ask"};
    // Tells where the save came from only until saveOsType overwrites it with the running
    // platform, so a restore has to read it before that call.
    static constexpr SaveKey<int> kOsType{"os_type"};
    // A running total that counts towards the purchase limit. applyCrossPlatformRestore sets it
    // back to 0 when it takes away what the other store sold.
    static constexpr SaveKey<int> kBoughtDiaNum{"bought_dia_num"};
    static constexpr SaveKey<int> kRestoreStatus{"restore_status"};
    // Raised to 1 by applyCrossPlatformRestore when the player has a dia machine at that moment;
    // the restore itself never sets it back to 0.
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
    // Stored under its own name, so writing it leaves support_id untouched, and the reverse.
    static constexpr SaveKey<std::string> kSupportIdTmp{"support_id_tmp"};
    static constexpr SaveKey<std::string> kUuidTmp{"uuid_tmp"};

    // The same five methods follow for each public key. The set form returns a bool that a caller
    // can check, while the two cache forms return nothing and so cannot report a failure.
    virtual std::string getDatabaseVersion() const { return get(kDatabaseVersion); }
    virtual std::string fetchDatabaseVersion() const { return fetch(kDatabaseVersion); }
    virtual bool setDatabaseVersion(const std::string& value) { return set(kDatabaseVersion, value); }
    virtual void setDatabaseVersionCache(const std::string& value) { setCache(kDatabaseVersion, value); }
    virtual void clearDatabaseVersionCache() { clearCache(kDatabaseVersion); }
    virtual std::string getSupportId() const { return get(kSupportId); }
    virtual std::string fetchSupportId() const { return fetch(kSupportId); }
    virtual bool setSupportId(const std::string& value) { return set(kSupportId, value); }
    virtual void setSupportIdCache(const std::string& value) { setCache(kSupportId, value); }
    virtual void clearSupportIdCache() { clearCache(kSupportId); }
    virtual std::string getSecretKey() const { return get(kSecretKey); }
    virtual std::string fetchSecretKey() const { return fetch(kSecretKey); }
    virtual bool setSecretKey(const std::string& value) { return set(kSecretKey, value); }
    virtual void setSecretKeyCache(const std::string& value) { setCache(kSecretKey, value); }
    virtual void clearSecretKeyCache() { clearCache(kSecretKey); }
    virtual std::string getBackupId() const { return get(kBackupId); }
    virtual std::string fetchBackupId() const { return fetch(kBackupId); }
    virtual bool setBackupId(const std::string& value) { return set(kBackupId, value); }
    virtual void setBackupIdCache(const std::string& value) { setCache(kBackupId, value); }
    virtual void clearBackupIdCache() { clearCache(kBackupId); }
    virtual std::string getBackupKey() const { return get(kBackupKey); }
    virtual std::string fetchBackupKey() const { return fetch(kBackupKey); }
    virtual bool setBackupKey(const std::string& value) { return set(kBackupKey, value); }
    virtual void setBackupKeyCache(const std::string& value) { setCache(kBackupKey, value); }
    virtual void clearBackupKeyCache() { clearCache(kBackupKey); }
    virtual std::string getBackupFlagHash() const { return get(kBackupFlagHash); }
    virtual std::string fetchBackupFlagHash() const { return fetch(kBackupFlagHash); }
    virtual bool setBackupFlagHash(const std::string& value) { return set(kBackupFlagHash, value); }
    virtual void setBackupFlagHashCache(const std::string& value) { setCache(kBackupFlagHash, value); }
    virtual void clearBackupFlagHashCache() { clearCache(kBackupFlagHash); }
    virtual int getBackupDidRestored() const { return get(kBackupDidRestored); }
    virtual int fetchBackupDidRestored() const { return fetch(kBackupDidRestored); }
    virtual bool setBackupDidRestored(int value) { return set(kBackupDidRestored, value); }
    virtual void setBackupDidRestoredCache(int value) { setCache(kBackupDidRestored, value); }
    virtual void clearBackupDidRestoredCache() { clearCache(kBackupDidRestored); }
    // Hands out the stored number unchecked. GameStateManager::loadState is the reader that turns
    // anything outside 1 to 11 into STATE_NONE, so a direct caller has to expect other numbers.
    virtual int getGameState() const { return get(kGameState); }
    virtual int fetchGameState() const { return fetch(kGameState); }
    // Stores the state alone. Called outside GameStateManager::saveState, it would leave the new
    // state beside the parameters of the previous scene.
    virtual bool setGameState(int value) { return set(kGameState, value); }
    virtual void setGameStateCache(int value) { setCache(kGameState, value); }
    virtual void clearGameStateCache() { clearCache(kGameState); }
    virtual int getGameStateParameter1() const { return get(kGameStateParameter1); }
    virtual int fetchGameStateParameter1() const { return fetch(kGameStateParameter1); }
    virtual bool setGameStateParameter1(int value) { return set(kGameStateParameter1, value); }
    virtual void setGameStateParameter1Cache(int value) { setCache(kGameStateParameter1, value); }
    virtual void clearGameStateParameter1Cache() { clearCache(kGameStateParameter1); }
    virtual int getGameStateParameter2() const { return get(kGameStateParameter2); }
    virtual int fetchGameStateParameter2() const { return fetch(kGameStateParameter2); }
    virtual bool setGameStateParameter2(int value) { return set(kGameStateParameter2, value); }
    virtual void setGameStateParameter2Cache(int value) { setCache(kGameStateParameter2, value); }
    virtual void clearGameStateParameter2Cache() { clearCache(kGameStateParameter2); }
    virtual int getGameStateParameter3() const { return get(kGameStateParameter3); }
    virtual int fetchGameStateParameter3() const { return fetch(kGameStateParameter3); }
    virtual bool setGameStateParameter3(int value) { return set(kGameStateParameter3, value); }
    virtual void setGameStateParameter3Cache(int value) { setCache(kGameStateParameter3, value); }
    virtual void clearGameStateParameter3Cache() { clearCache(kGameStateParameter3); }
    virtual std::string getCountry() const { return get(kCountry); }
    virtual std::string fetchCountry() const { return fetch(kCountry); }
    // Storing a country can switch analytics on at once: isAnalyticsAllowed then returns true if
    // the children's rules flag reads 0. For a country with such rules, the flag therefore has to
    // be stored first or in the same transaction.
    virtual bool setCountry(const std::string& value) { return set(kCountry, value); }
    virtual void setCountryCache(const std::string& value) { setCache(kCountry, value); }
    virtual void clearCountryCache() { clearCache(kCountry); }
    virtual int getIsCoppaCountry() const { return get(kIsCoppaCountry); }
    virtual int fetchIsCoppaCountry() const { return fetch(kIsCoppaCountry); }
    // Decides whether age matters at all. At 0, isAnalyticsAllowed ignores the date of birth;
    // otherwise it asks for a year and a month that are both non-zero and for a player who is not
    // under 13.
    virtual bool setIsCoppaCountry(int value) { return set(kIsCoppaCountry, value); }
    virtual void setIsCoppaCountryCache(int value) { setCache(kIsCoppaCountry, value); }
    virtual void clearIsCoppaCountryCache() { clearCache(kIsCoppaCountry); }
    virtual int getBirthYear() const { return get(kBirthYear); }
    virtual int fetchBirthYear() const { return fetch(kBirthYear); }
    // Stores whatever number it gets, so the caller has to check the range beforehand with
    // AgeUtils::isValidBirthYear. That check is also the one that turns down a future year, as
    // isNotFutureMonth looks only at months of the current year.
    virtual bool setBirthYear(int value) { return set(kBirthYear, value); }
    virtual void setBirthYearCache(int value) { setCache(kBirthYear, value); }
    virtual void clearBirthYearCache() { clearCache(kBirthYear); }
    virtual int getBirthMonth() const { return get(kBirthMonth); }
    virtual int fetchBirthMonth() const { return fetch(kBirthMonth); }
    // Counts from 1, so January is 1. A month left at 0 keeps analytics off where the children's
    // rules apply, even when the year is known.
    virtual bool setBirthMonth(int value) { return set(kBirthMonth, value); }
    virtual void setBirthMonthCache(int value) { setCache(kBirthMonth, value); }
    virtual void clearBirthMonthCache() { clearCache(kBirthMonth); }
    virtual int getPushEnable() const { return get(kPushEnable); }
    virtual int fetchPushEnable() const { return fetch(kPushEnable); }
    virtual bool setPushEnable(int value) { return set(kPushEnable, value); }
    virtual void setPushEnableCache(int value) { setCache(kPushEnable, value); }
    virtual void clearPushEnableCache() { clearCache(kPushEnable); }
    virtual int getBgmEnable() const { return get(kBgmEnable); }
    virtual int fetchBgmEnable() const { return fetch(kBgmEnable); }
    virtual bool setBgmEnable(int value) { return set(kBgmEnable, value); }
    virtual void setBgmEnableCache(int value) { setCache(kBgmEnable, value); }
    virtual void clearBgmEnableCache() { clearCache(kBgmEnable); }
    virtual int getSeEnable() const { return get(kSeEnable); }
    virtual int fetchSeEnable() const { return fetch(kSeEnable); }
    virtual bool setSeEnable(int value) { return set(kSeEnable, value); }
    virtual void setSeEnableCache(int value) { setCache(kSeEnable, value); }
    virtual void clearSeEnableCache() { clearCache(kSeEnable); }
    virtual int getPushPermissionStatus() const { return get(kPushPermissionStatus); }
    virtual int fetchPushPermissionStatus() const { return fetch(kPushPermissionStatus); }
    virtual bool setPushPermissionStatus(int value) { return set(kPushPermissionStatus, value); }
    virtual void setPushPermissionStatusCache(int value) { setCache(kPushPermissionStatus, value); }
    virtual void clearPushPermissionStatusCache() { clearCache(kPushPermissionStatus); }
    virtual int getReviewAsk() const { return get(kReviewAsk); }
    virtual int fetchReviewAsk() const { return fetch(kReviewAsk); }
    virtual bool setReviewAsk(int value) { return set(kReviewAsk, value); }
    virtual void setReviewAskCache(int value) { setCache(kReviewAsk, value); }
    virtual void clearReviewAskCache() { clearCache(kReviewAsk); }
    virtual int getOsType() const { return get(kOsType); }
    virtual int fetchOsType() const { return fetch(kOsType); }
    // Takes any number as it is; saveOsType is the way to store the platform that the game is
    // running on.
    virtual bool setOsType(int value) { return set(kOsType, value); }
    virtual void setOsTypeCache(int value) { setCache(kOsType, value); }
    virtual void clearOsTypeCache() { clearCache(kOsType); }
    virtual int getBoughtDiaNum() const { return get(kBoughtDiaNum); }
    virtual int fetchBoughtDiaNum() const { return fetch(kBoughtDiaNum); }
    // Replaces the total, which suits a reset; a purchase goes through addBoughtDiaNum. With 300
    // stored, setBoughtDiaNum(50) leaves 50, whereas addBoughtDiaNum(50) leaves 350.
    virtual bool setBoughtDiaNum(int value) { return set(kBoughtDiaNum, value); }
    virtual void setBoughtDiaNumCache(int value) { setCache(kBoughtDiaNum, value); }
    virtual void clearBoughtDiaNumCache() { clearCache(kBoughtDiaNum); }
    virtual int getRestoreStatus() const { return get(kRestoreStatus); }
    virtual int fetchRestoreStatus() const { return fetch(kRestoreStatus); }
    // completeRestore makes this its last write before the commit, so the finished mark and the
    // clean-up it stands for are stored together.
    virtual bool setRestoreStatus(int value) { return set(kRestoreStatus, value); }
    virtual void setRestoreStatusCache(int value) { setCache(kRestoreStatus, value); }
    virtual void clearRestoreStatusCache() { clearCache(kRestoreStatus); }
    virtual int getIsRestoredAnotherOsOwnDiaMachine() const { return get(kIsRestoredAnotherOsOwnDiaMachine); }
    virtual int fetchIsRestoredAnotherOsOwnDiaMachine() const { return fetch(kIsRestoredAnotherOsOwnDiaMachine); }
    virtual bool setIsRestoredAnotherOsOwnDiaMachine(int value) {
        return set(kIsRestoredAnotherOsOwnDiaMachine, value);
    }
    virtual void setIsRestoredAnotherOsOwnDiaMachineCache(int value) {
        setCache(kIsRestoredAnotherOsOwnDiaMachine, value);
    }
    virtual void clearIsRestoredAnotherOsOwnDiaMachineCache() { clearCache(kIsRestoredAnotherOsOwnDiaMachine); }
    virtual std::string getTvUrl() const { return get(kTvUrl); }
    virtual std::string fetchTvUrl() const { return fetch(kTvUrl); }
    virtual bool setTvUrl(const std::string& value) { return set(kTvUrl, value); }
    virtual void setTvUrlCache(const std::string& value) { setCache(kTvUrl, value); }
    virtual void clearTvUrlCache() { clearCache(kTvUrl); }
    virtual int getTvStatus() const { return get(kTvStatus); }
    virtual int fetchTvStatus() const { return fetch(kTvStatus); }
    virtual bool setTvStatus(int value) { return set(kTvStatus, value); }
    virtual void setTvStatusCache(int value) { setCache(kTvStatus, value); }
    virtual void clearTvStatusCache() { clearCache(kTvStatus); }
    virtual int getTvTimestamp() const { return get(kTvTimestamp); }
    virtual int fetchTvTimestamp() const { return fetch(kTvTimestamp); }
    virtual bool setTvTimestamp(int value) { return set(kTvTimestamp, value); }
    virtual void setTvTimestampCache(int value) { setCache(kTvTimestamp, value); }
    virtual void clearTvTimestampCache() { clearCache(kTvTimestamp); }
    virtual int getDeviceTimeWarning() const { return get(kDeviceTimeWarning); }
    virtual int fetchDeviceTimeWarning() const { return fetch(kDeviceTimeWarning); }
    virtual bool setDeviceTimeWarning(int value) { return set(kDeviceTimeWarning, value); }
    virtual void setDeviceTimeWarningCache(int value) { setCache(kDeviceTimeWarning, value); }
    virtual void clearDeviceTimeWarningCache() { clearCache(kDeviceTimeWarning); }
    // Holds a version and not a switch, so a test for non-zero cannot tell a player who accepted
    // version 2 from one who accepted version 3.
    virtual int getTermsVersion() const { return get(kTermsVersion); }
    virtual int fetchTermsVersion() const { return fetch(kTermsVersion); }
    virtual bool setTermsVersion(int value) { return set(kTermsVersion, value); }
    virtual void setTermsVersionCache(int value) { setCache(kTermsVersion, value); }
    virtual void clearTermsVersionCache() { clearCache(kTermsVersion); }
    // Records what was done, not what is permitted: isAnalyticsAllowed does not read it, so a 1
    // here does not replace asking that method.
    virtual int getFirebaseStatus() const { return get(kFirebaseStatus); }
    virtual int fetchFirebaseStatus() const { return fetch(kFirebaseStatus); }
    virtual bool setFirebaseStatus(int value) { return set(kFirebaseStatus, value); }
    virtual void setFirebaseStatusCache(int value) { setCache(kFirebaseStatus, value); }
    virtual void clearFirebaseStatusCache() { clearCache(kFirebaseStatus); }
    virtual std::string getSupportIdTmp() const { return get(kSupportIdTmp); }
    virtual std::string fetchSupportIdTmp() const { return fetch(kSupportIdTmp); }
    virtual bool setSupportIdTmp(const std::string& value) { return set(kSupportIdTmp, value); }
    virtual void setSupportIdTmpCache(const std::string& value) { setCache(kSupportIdTmp, value); }
    virtual void clearSupportIdTmpCache() { clearCache(kSupportIdTmp); }
    virtual std::string getUuidTmp() const { return get(kUuidTmp); }
    virtual std::string fetchUuidTmp() const { return fetch(kUuidTmp); }
    virtual bool setUuidTmp(const std::string& value) { return set(kUuidTmp, value); }
    virtual void setUuidTmpCache(const std::string& value) { setCache(kUuidTmp, value); }
    virtual void clearUuidTmpCache() { clearCache(kUuidTmp); }

    /// The player's pick of a language, or Language::None.
    virtual Language getLanguageType() const { return get(kLanguageType); }

    /// Puts the pick in force and stores it; says whether it was stored. Master data keeps its old texts until it is
    /// reloaded.
    bool setLanguageType(Language language);

    /// Whether the country has rules for children's privacy.
    bool isCoppaCountry() const { return getIsCoppaCountry() == 1; }

    /// Whether those rules protect this player.
    bool isCoppaModeOn() const;

    /// False until the country, and the age where it matters, are known to allow it.
    bool isAnalyticsAllowed() const;

    /// The store platform that the application reports: Android, else iOS. The desktop reports a phone, so that saves
    /// and requests keep their form.
    bool saveOsType();

    /// Adds in the statement rather than reading first: a read that failed would write its 0 plus the amount over the
    /// total, and lift the purchase limit.
    bool addBoughtDiaNum(int amount) { return addInt(kBoughtDiaNum.name, amount); }

private:
    // Private because storing the language alone would leave LanguageUtils with the old pick; from
    // outside the class, setLanguageType does both.
    static constexpr SaveKey<Language> kLanguageType{"language_type"};
};

} // namespace bramfin
