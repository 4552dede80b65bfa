-- The purse; it shows nothing until items exist.
return Object { RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } } }
