#pragma once

namespace engine {

// How elements look before a page says otherwise; litehtml brings no such sheet.
inline constexpr const char* kDefaultStyle = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, blockquote, center, form,
fieldset, address, article, aside, details, summary, figure, figcaption, footer, header, main, nav,
section { display: block }
head, title, meta, link, style, script, template, select, textarea, input, svg, iframe, [hidden] {
    display: none
}
html { width: 100%; height: 100%; position: relative; color: black }
body { margin: 8px }
p, ul, ol, dl, pre { margin-top: 1em; margin-bottom: 1em }
blockquote, figure { margin: 1em 24px }
dd { margin-left: 24px }
h1, h2, h3, h4, h5, h6 { font-weight: bold; margin-top: 0.8em; margin-bottom: 0.8em }
h1 { font-size: 2em }
h2 { font-size: 1.5em }
h3 { font-size: 1.17em }
b, strong, th { font-weight: bold }
i, em, cite, address { font-style: italic }
u, ins { text-decoration: underline }
s, del, strike { text-decoration: line-through }
small, sub, sup { font-size: 0.83em }
sub { vertical-align: sub }
sup { vertical-align: super }
a[href] { color: #0645ad; text-decoration: underline }
pre { white-space: pre }
br, img { display: inline-block }
hr { margin: 0.5em 0; border-top: 1px solid #999999 }
center, th, caption, [align=center] { text-align: center }
[align=right] { text-align: right }
ul, ol { padding-left: 32px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
li ul, li ol { margin-top: 0; margin-bottom: 0 }
table { display: table; border-collapse: separate; border-spacing: 2px }
caption { display: table-caption }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)";

}  // namespace engine
