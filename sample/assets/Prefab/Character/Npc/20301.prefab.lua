-- A boar of the meadow.
return (require "boar").unit("20301", { hide = "Mat/BoarHide.mat" })
