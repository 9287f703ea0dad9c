/*
 * Holds the names under which values are looked up remotely, and what each is worth until a fetch
 * brings another. The constructor of `RemoteConfig` joins the two halves into the table of
 * defaults, and its getters pass a key together with its default. A new value therefore needs a
 * key, a default and a line in that table, and a getter if the game is to read it.
 */
#pragma once

#include <string_view>

/// The keys of the remote configuration. Those that `RemoteConfig` has no getter for are only defaults.
namespace KeyRemote {

// The text in quotes is what the service is asked for. A constant can be renamed within the code
// alone, but its text has to match the remote side.
inline constexpr std::string_view level_show_inter = "level_show_inter";
inline constexpr std::string_view android_version = "android_version";
inline constexpr std::string_view ios_version = "ios_version";
inline constexpr std::string_view android_version_description = "android_version_description";
inline constexpr std::string_view ios_version_description = "ios_version_description";
inline constexpr std::string_view android_force_update = "android_force_update";
inline constexpr std::string_view ios_force_update = "ios_force_update";
inline constexpr std::string_view time_show_inter = "time_show_inter";
inline constexpr std::string_view show_aoa_level = "show_aoa_level";
inline constexpr std::string_view app_id = "app_id";
inline constexpr std::string_view app_id_android = "app_id_android";
inline constexpr std::string_view wait_aoa = "wait_aoa";
inline constexpr std::string_view show_skill = "show_skill";
inline constexpr std::string_view show_bonus_level = "show_bonus_level";
inline constexpr std::string_view check_internet = "check_internet";
inline constexpr std::string_view test_iap = "test_iap";
inline constexpr std::string_view skip_ads = "skip_ads";
inline constexpr std::string_view wave_show_inter = "wave_show_inter";
// Goes with `wave_show_inter`: that one lists the waves, this one gives the first level at which
// they count.
inline constexpr std::string_view level_wave_show_inter = "level_wave_show_inter";
inline constexpr std::string_view wave_show_maybay = "wave_show_maybay";

}  // namespace KeyRemote

/// Their defaults. That of `app_id_android` is the package identifier of the settings.
namespace ValueRemote {

// Whole numbers go through `GetIntValue`: after a fetch a remote "5" gives 5, while "abc" leaves
// 2.
inline constexpr int level_show_inter = 2;
// Kept as text, unlike the numbers around it, so the table of defaults holds a string for it.
inline constexpr const char* android_version = "0";
inline constexpr const char* ios_version = "0";
inline constexpr const char* android_version_description = "Fix Bug";
inline constexpr const char* ios_version_description = "Fix Bug";
inline constexpr bool android_force_update = false;
inline constexpr bool ios_force_update = false;
inline constexpr int time_show_inter = 10;
inline constexpr int show_aoa_level = -1;
inline constexpr const char* app_id = "app_id";
inline constexpr int wait_aoa = 6;
// The getter takes "true", "1", "false" and "0"; any other remote text leaves this default
// standing.
inline constexpr bool show_skill = true;
inline constexpr bool show_bonus_level = true;
inline constexpr bool check_internet = false;
inline constexpr bool test_iap = false;
// Reaches the service as a default, but `GetSkipADS` answers false without looking at it.
inline constexpr bool skip_ads = true;
inline constexpr const char* wave_show_inter = "";
inline constexpr int level_wave_show_inter = 3;
// A list in the form that `GetWaves` reads: waves 2 and 4.
inline constexpr const char* wave_show_maybay = "2,4";

}  // namespace ValueRemote
