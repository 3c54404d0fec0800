"""The banner that the services offer the start screen. It is fetched like a web picture, so its words are in it."""
from kit import *
from art.common.logo import mascot

WIDTH, HEIGHT = 600, 124


def banner(language, headline, invitation):
    frame = rect(4, 4, WIDTH - 8, HEIGHT - 12, 26)
    river = group(
        backdrop(WIDTH, HEIGHT, DAY_SKY), cloud(190, 34, 0.35), cloud(540, 30, 0.3),
        hills(WIDTH, 66, HEIGHT, "#b5dfc0", rise=18, humps=5, seed=4),
        wavy(0, WIDTH, 92, 4, 12, HEIGHT).flat(WATER), ripples(0, 98, WIDTH, 16, count=8),
        reeds(566, 122, 0.55), lily_pad(170, 106, 26),
    )
    picture(f"site/tollop/banner_{language}.png", WIDTH, HEIGHT,
            frame.at(0, 5).paint(BROWN, shade=0, shine=0), river.clipped(frame), frame.stroke(INK, 5),
            mascot().fitted(18, 10, 130, 100),
            text(headline, 350, 54, 36, WHITE, INK, 9), text(invitation, 350, 95, 25, YELLOW, INK, 7))


banner("en", "New to fish jumping?", "Read the breeder's guide")
banner("ja", "はじめての方へ", "あそびかたを読んでみよう")
banner("fr", "Débutant au saut\u00a0?", "Lis le guide de l'éleveur")
banner("it", "Nuovo del salto?", "Leggi la guida dell'allevatore")
banner("de", "Neu beim Springen?", "Lies das Züchter-Handbuch")
banner("es", "¿Nuevo en el salto?", "Lee la guía del criador")
banner("ko", "높이뛰기는 처음인가요?", "사육사 안내서를 읽어 보세요")
banner("zh-Hant", "第一次養魚跳高？", "讀一讀養魚人指南")
banner("zh-Hans", "第一次养鱼跳高？", "读一读养鱼人指南")
