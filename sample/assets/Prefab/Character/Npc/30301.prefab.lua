-- A boar of the meadow.
return (require "boar").unit("30301", { hide = "Mat/BoarHide.mat" })
