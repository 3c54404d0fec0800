"""The drawing kit. A content module begins with `from kit import *`; docs/content.md shows the rest."""

from .art import Art, group
from .bitmap_font import ASCII, bitmap_font, characters_of
from .faces import *
from .geometry import between, polar
from .lettering import text, text_width
from .motion import *
from .palette import *
from .panels import *
from .particles import particles
from .resources import file, icon, master, picture
from .rig import Puppet, Rig
from .scenery import *
from .shapes import *
