#!/bin/sh
# Turns the output of `pipwick-levels verify` into a plot (SVG) of the bot's win rate: a point for every 20 levels, and
# a line through the hundreds.
exec awk -F'[:,]' '
function y(rate) { return 230 - 210 * rate }
{ last = $2; for (size = 20; size <= 100; size += 80) { k = int((last - 1) / size); tries[size, k] += $8; wins[size, k] += $10 } }
END {
    scale = 730 / last
    print "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 800 260\" font-family=\"sans-serif\" font-size=\"12\">"
    print "<rect width=\"800\" height=\"260\" fill=\"#fff\"/>"
    printf "<rect x=\"50\" y=\"%.1f\" width=\"730\" height=\"%.1f\" fill=\"#e8f5df\"/>\n", y(0.9), y(0.55) - y(0.9)
    for (p = 0; p <= 100; p += 25)
        printf "<path d=\"M50 %.1fh730\" stroke=\"#ccc\"/><text x=\"44\" y=\"%.1f\" text-anchor=\"end\">%d%%</text>\n", y(p / 100), y(p / 100) + 4, p
    for (n = 0; n <= last; n += 500) printf "<text x=\"%.1f\" y=\"248\" text-anchor=\"middle\">%d</text>\n", 50 + n * scale, n
    for (k = 0; k * 20 + 20 <= last; k++)
        printf "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"1.6\" fill=\"#e39a3b\"/>\n", 50 + (k * 20 + 10) * scale, y(wins[20, k] / tries[20, k])
    for (k = 0; k * 100 < last; k++) line = line sprintf(" %.1f,%.1f", 50 + (k * 100 + 50) * scale, y(wins[100, k] / tries[100, k]))
    print "<polyline points=\"" line "\" fill=\"none\" stroke=\"#2f7d32\" stroke-width=\"2\"/></svg>"
}' "$@"
