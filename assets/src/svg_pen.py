"""A Pen that writes SVG elements instead of pixels, for drawings that are also wanted at any size.

It takes the same calls and coordinates as pen.Pen (final-size pixels), so one drawing function
serves both; widths and joins follow what Pen's Pillow strokes look like (round joins, round
caps where Pen draws them).
"""

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont


def _colour(c):
    return "#%02x%02x%02x" % tuple(c[:3])


def _num(v):
    return ("%.3f" % v).rstrip("0").rstrip(".")


def _path(points, close):
    d = "M" + " L".join("%s %s" % (_num(x), _num(y)) for x, y in points)
    return d + (" Z" if close else "")


class SvgPen:
    def __init__(self):
        self.elements = []

    def poly(self, points, fill):
        self.elements.append('<path d="%s" fill="%s"/>' % (_path(points, True), _colour(fill)))

    def stroke(self, points, width, colour, caps=True):
        self.elements.append(
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"'
            ' stroke-linecap="%s"/>' % (_path(points, False), _colour(colour), _num(width),
                                         "round" if caps else "butt"))

    def shape(self, points, fill, width, colour):
        self.elements.append(
            '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
            % (_path(points, True), _colour(fill), _colour(colour), _num(width)))

    def disc(self, cx, cy, rx, ry, fill):
        self.elements.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>'
                             % (_num(cx), _num(cy), _num(rx), _num(ry), _colour(fill)))

    def oval(self, cx, cy, rx, ry, fill, width, colour):
        self.elements.append(
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
            % (_num(cx), _num(cy), _num(rx), _num(ry), _colour(fill), _colour(colour), _num(width)))

    def text(self, font_path, text, centre, size, fill, rim, rim_colour):
        """Text as glyph outlines (no font needed to show it), centred on `centre` the way
        Pillow's anchor "mm" centres it; `rim` is how far the outline grows outwards."""
        font = TTFont(font_path)
        glyphs = font.getGlyphSet()
        cmap = font.getBestCmap()
        hhea = font["hhea"]
        k = size / font["head"].unitsPerEm
        names = [cmap[ord(c)] for c in text]
        advance = sum(font["hmtx"][n][0] for n in names) * k
        x = centre[0] - advance / 2
        baseline = centre[1] + (hhea.ascent + hhea.descent) / 2 * k
        d = []
        for n in names:
            path = SVGPathPen(glyphs, _num)
            glyphs[n].draw(TransformPen(path, (k, 0, 0, -k, x, baseline)))
            d.append(path.getCommands())
            x += font["hmtx"][n][0] * k
        self.elements.append(
            '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
            % (" ".join(d), _colour(fill), _colour(rim_colour), _num(2 * rim)))

    def svg(self, size, shown):
        """The drawing as an SVG document of `size` units, shown at `shown` pixels."""
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (shown, shown, size, size)
                + "".join("  %s\n" % e for e in self.elements) + "</svg>\n")
