#pragma once

#include "game/ui/controls/MenuItemFile.h"

/// The pieces that the screens after a match are made of. Each is added to the screen at its place.
namespace bramfin {

/// The league's sky and lawn.
void addResultLandscape(Node* screen, int leagueId);

/// The breeder and the fish on that lawn, rejoicing or downcast.
void addResultTeam(Node* screen, bool won);

/// The light from above, and the plate with the title, the plate at `plateZ`. With `shrinks` a title too tall for its
/// box is made smaller.
void addResultTitle(Node* screen, std::string_view plateFile, std::string_view title, int plateZ = 0,
                    bool shrinks = false);

/// The window that fills the foot of the screen.
void addResultWindow(Node* screen, std::string_view title, std::string_view message);

/// It shares a screenshot with `shareText`, in which the jump's height, given in centimetres, is filled in.
void addResultShareButton(Node* screen, Vec2 position, std::string_view shareText, int jumpHeight);

MenuItemFile* addResultOkButton(Node* screen, const OnTap& onTap);

/// Tells that this was the fish's last match, and then leaves.
void announceRetirement(std::string_view title);
void leaveForRetirement();

} // namespace bramfin
