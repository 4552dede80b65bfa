-- Holds the short notices that float up over the screen; it starts empty.
return Object { RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, sizeDelta = { 0, 0 } } }
