"""Still pictures of the Bramfin: for the notebook, the victory photographs and the loading screens."""

from kit import *

from art.fish.anatomy import SIZES
from art.fish.bramfin import GROUPS, bramfin

# Any pattern stands for its group, whose young all look alike.
MEMBERS = {group_id: pattern for pattern, group_id in GROUPS.items()}

for pattern in GROUPS:
    picture(f"illust_bramfin_l_{pattern}", 348, 280, bramfin(pattern).at(176, 160))
    picture(f"illust_bramfin_s_{pattern}", 156, 126, bramfin(pattern).at(79, 72, 0.47))

for group_id, pattern in MEMBERS.items():
    picture(f"illust_bramfin_patternlist_{group_id}", 100, 84, bramfin(pattern, size="mini").at(49, 47, 0.4))
picture("illust_bramfin_patternlist_0", 100, 84, bramfin(size="mini").tinted("#c9ad7f").at(49, 47, 0.4), text("?", 58, 46, 36, CREAM, None))

picture("fullscreen_newpattern_bramfin_pre", 348, 338, bramfin().tinted(WHITE).at(174, 169))

for size in SIZES:
    # The fish of every size rest on the same ground.
    y = 116 - 100 * 0.45 * SIZES[size].scale
    for number, pattern in ({pattern: pattern for pattern in GROUPS} if size == "normal" else MEMBERS).items():
        for gender in "male", "female":
            champion = bramfin(pattern, size=size, female=gender == "female", face="happy")
            picture(f"bramfin_league_photo_{gender}_{size}_{number}", 160, 122, champion.at(80, y - 3, 0.45, -6))

for frame in range(6):
    for size in SIZES:
        picture(f"common_loading_bramfin_{size}_{frame + 1}", 140, 140, bramfin(1, "hop", frame / 6 + 0.1, size, face="calm").at(70, 130 - 36 * SIZES[size].scale, 0.38))
    bubbles = [bubble(x, 110 - 14 * frame - rise, 5 + frame).faded(1 - frame / 7) for x, rise in ((296, 0), (280, 22))]
    picture(f"splash_bramfin_{frame + 1}", 320, 240, bramfin(1, "wait", frame / 18).at(150, 136, 0.8), bubbles)
